// The saved quote list: a small versioned UTF-8 text file, one row a line. The first line
// names the format and its version; a reader reads the versions it knows and no later one.
//
// Version 2, for a list that uses anything version 1 cannot hold (a unit other than the tonne,
// a material other than carbon steel, tax in use or a rate other than 13 %):
//
//   kestrun-quote-list 2
//   tax included 13.00
//   rows 2
//   中厚板<TAB>10×2200×12000<TAB>12<TAB>2<TAB>3850.00<TAB>1<TAB>2072.40<TAB>tonne<TAB>
//   圆管<TAB>89×4<TAB>6<TAB>10<TAB>45.50<TAB>1<TAB>50.32<TAB>metre<TAB>不锈钢 304/304L
//   end
//
// The tax line: none, included (prices include tax) or excluded, then the rate in percent with
// 2 places. A row's fields: product, size, length, count, price (yuan per unit, 2 places), the
// count and weight (kg, 2 places) the page showed, the unit (tonne, piece or metre) and the
// material (empty: carbon steel).
//
// Version 1, the format before units, materials and tax, is still written for a list of carbon
// steel priced per tonne without tax at the default rate, so that such a list reads the same in
// a copy of the program from before: no tax line, and rows of the first seven fields only,
// read as carbon steel priced per tonne with tax not used.
//
//   kestrun-quote-list 1
//   rows 2
//   中厚板<TAB>10×2200×12000<TAB>12<TAB>2<TAB>3850.00<TAB>1<TAB>2072.40
//   工字钢<TAB>I22b<TAB>6<TAB>1<TAB>4100.00<TAB>1<TAB>198.48
//   end
//
// Every line, the last included, ends in LF (a CR before it is tolerated). Texts are clean (see
// cleanText), so they hold no tab or line break.
//
// Reading is total and bounded: any byte string gives either the list it holds or a problem,
// in time linear in its size; more than kMaxFileBytes or kMaxRows rows is a problem, not work.
#pragma once

#include "quote/quote_list.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace steel::quote {

inline constexpr std::string_view kFileName = "kestrun-quote-list";
inline constexpr int kFileVersion = 2;
inline constexpr std::string_view kFileMagic = "kestrun-quote-list 2";
inline constexpr std::string_view kFirstVersionMagic = "kestrun-quote-list 1";
inline constexpr std::size_t kMaxFileBytes = 32u << 20;

// The longest row line: four texts, four numbers at their limits, a unit, eight tabs and the
// line end.
inline constexpr std::size_t kLongestRowLine = 4 * kMaxTextBytes + 7 + 10 + 7 + 11 + 5 + 8 + 2;
static_assert(kMaxRows * kLongestRowLine + 64 < kMaxFileBytes,
              "a full list of the longest rows fits in the file size read");

enum class FileProblem {
    None,
    Empty,        // no bytes at all
    TooLarge,     // more than kMaxFileBytes
    NotUtf8,      // a byte sequence that is not UTF-8
    Foreign,      // the first line names no version of this format
    BadHeader,    // the tax or row count line is missing or unreadable
    TooManyRows,  // more than kMaxRows announced
    BadRow,       // a row line with the wrong fields, a control character or a number out of range
    Truncated,    // fewer rows than announced, or no end line
    TrailingData, // more rows than announced, or bytes after the end line
    NewerVersion  // a version after kFileVersion, written by a later copy of the program
};

std::string_view fileProblemText(FileProblem problem);

struct FileReading {
    QuoteList list; // empty unless problem is None
    FileProblem problem = FileProblem::None;
    std::size_t line = 0; // 1-based line where the problem was found, 0 when none
};

// Version 1 where it holds the list, else version 2.
std::string writeQuoteFile(const QuoteList& list);
FileReading readQuoteFile(std::string_view bytes);

} // namespace steel::quote
