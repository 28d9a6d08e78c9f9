// The quote list on paper: a table of the column titles (again at the top of every page), the
// rows and the total row, then the weight in tonnes and the amount in capitals, in the
// handbook's face at 10 pt.
#pragma once

#include <windows.h>

#include <string_view>

namespace steel {
class QuoteBook;
}

namespace steel::win32 {

// Draws one page (from 0) of the list into the area of the device context, in its units; a
// page past the last draws nothing. Returns how many pages the list takes on that area.
int drawQuotePage(HDC dc, RECT area, const QuoteBook& book, int page);

// Prints the list as one document on the printer's context, a margin of an inch around each
// page. False when the printer refused it; the document is then abandoned.
bool printQuoteList(HDC printer, const QuoteBook& book, std::wstring_view documentName);

} // namespace steel::win32
