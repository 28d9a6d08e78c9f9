// The saved quote list: a small versioned UTF-8 text file, one row a line.
//
//   kestrun-quote-list 1
//   rows 2
//   中厚板<TAB>10×2200×12000<TAB>12<TAB>2<TAB>3850.00<TAB>1<TAB>2072.40
//   工字钢<TAB>I22b<TAB>6<TAB>1<TAB>4100.00<TAB>1<TAB>198.48
//   end
//
// Every line, the last included, ends in LF (a CR before it is tolerated).
// A row's fields: product, size, length, count, price (yuan per tonne, 2 places), then the
// count and weight (kg, 2 places) the page showed. Texts are clean (see cleanText), so they hold no
// tab or line break.
//
// Reading is total and bounded: any byte string gives either the list it holds or a problem,
// in time linear in its size; more than kMaxFileBytes or kMaxRows rows is a problem, not work.
#pragma once

#include "quote/quote_list.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace steel::quote {

inline constexpr std::string_view kFileMagic = "kestrun-quote-list 1";
inline constexpr std::size_t kMaxFileBytes = 32u << 20;

// The longest row line: three texts, four numbers at their limits, six tabs and the line end.
inline constexpr std::size_t kLongestRowLine = 3 * kMaxTextBytes + 7 + 10 + 7 + 11 + 6 + 2;
static_assert(kMaxRows * kLongestRowLine + 64 < kMaxFileBytes,
              "a full list of the longest rows fits in the file size read");

enum class FileProblem {
    None,
    Empty,       // no bytes at all
    TooLarge,    // more than kMaxFileBytes
    NotUtf8,     // a byte sequence that is not UTF-8
    Foreign,     // the first line is not kFileMagic
    BadHeader,   // the row count line is missing or unreadable
    TooManyRows, // more than kMaxRows announced
    BadRow,      // a row line with the wrong fields, a control character or a number out of range
    Truncated,   // fewer rows than announced, or no end line
    TrailingData // more rows than announced, or bytes after the end line
};

std::string_view fileProblemText(FileProblem problem);

struct FileReading {
    QuoteList list; // empty unless problem is None
    FileProblem problem = FileProblem::None;
    std::size_t line = 0; // 1-based line where the problem was found, 0 when none
};

std::string writeQuoteFile(const QuoteList& list);
FileReading readQuoteFile(std::string_view bytes);

} // namespace steel::quote
