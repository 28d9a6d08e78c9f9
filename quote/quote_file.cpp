/*
 * Writes a quote list as versioned line-based text and reads such text back into a list.
 * writeQuoteFile writes version 1 when fitsFirstVersion holds, else version 2 with a tax line and
 * two more fields a row. readQuoteFile first checks the size and the UTF-8, then walks the lines
 * with LineReader in a fixed order: the version line, the tax line (version 2 only), the row count
 * line, that many row lines each parsed by parseRow and added through QuoteList::addRow, then the
 * end line. Any failure returns an empty list, the problem and the 1-based line it was found on.
 */
#include "quote/quote_file.h"

#include "quote/fixed_point.h"

#include "number/utf8_scan.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace steel::quote {
namespace {

constexpr std::string_view kTaxPrefix = "tax ";
constexpr std::string_view kRowsPrefix = "rows ";
constexpr std::string_view kEndLine = "end";
// Version 1 rows have seven fields and version 2 rows nine; kRowFields also sizes the array
// splitFields returns, so no count may exceed it.
constexpr std::size_t kFirstVersionFields = 7;
constexpr std::size_t kRowFields = 9;

// The words the file writes for each basis and unit; wordOf and valueOf search these tables in
// order.
constexpr std::array<std::pair<TaxBasis, std::string_view>, 3> kBasisWords{{
    {TaxBasis::None, "none"},
    {TaxBasis::PricesIncludeTax, "included"},
    {TaxBasis::PricesExcludeTax, "excluded"},
}};
constexpr std::array<std::pair<PriceUnit, std::string_view>, 3> kUnitWords{{
    {PriceUnit::PerTonne, "tonne"},
    {PriceUnit::PerPiece, "piece"},
    {PriceUnit::PerMetre, "metre"},
}};

// A value missing from the table gives an empty word.
template <typename Value, std::size_t N>
std::string_view wordOf(const std::array<std::pair<Value, std::string_view>, N>& words,
                        Value value) {
    for (const auto& [known, word] : words) {
        if (known == value) {
            return word;
        }
    }
    return {};
}

// Matching is exact and case-sensitive, so "Tonne" or "tonne " gives nullopt.
template <typename Value, std::size_t N>
std::optional<Value> valueOf(const std::array<std::pair<Value, std::string_view>, N>& words,
                             std::string_view word) {
    for (const auto& [value, known] : words) {
        if (known == word) {
            return value;
        }
    }
    return std::nullopt;
}

// What version 1 holds: carbon steel priced per tonne, tax not used at the default rate.
bool fitsFirstVersion(const QuoteList& list) {
    // Compares against a default-constructed TaxRule, so both the basis and the rate must equal
    // their defaults for version 1 to be written.
    return list.tax() == TaxRule{} && list.allPerTonne() &&
           std::ranges::all_of(list.rows(), [](const Row& row) { return row.material.empty(); });
}

// Stops at the first unit utf8::decodeUnit marks invalid; an empty text counts as UTF-8.
bool isUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const utf8::Unit unit = utf8::decodeUnit(bytes, pos);
        if (!unit.valid) {
            return false;
        }
        pos += unit.length;
    }
    return true;
}

// Hands out the lines of a text one at a time, without their line ends.
class LineReader {
  public:
    // number_ counts the lines handed out, so right after next() it is the 1-based number of the
    // line just returned; after a nullopt it still names the last line read.
    explicit LineReader(std::string_view text) : rest_(text) {}

    std::optional<std::string_view> next() {
        if (rest_.empty()) {
            return std::nullopt;
        }
        ++number_;
        // A last line without LF is returned whole; a text ending in LF yields no empty line after
        // it, because rest_ is then empty.
        const std::size_t end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        // Only one CR is dropped, and only right before the line end.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        return line;
    }
    bool atEnd() const { return rest_.empty(); }
    std::size_t number() const { return number_; }

  private:
    std::string_view rest_;
    std::size_t number_ = 0;
};

// The fields of a row line, or nullopt when it has not exactly `count` of them.
std::optional<std::array<std::string_view, kRowFields>> splitFields(std::string_view line,
                                                                    std::size_t count) {
    // Each of the first count - 1 fields must end at a tab and the last must not, so too few or
    // too many tabs both give nullopt; for example a line of eight tabs read as version 1 finds a
    // tab in its seventh field. Empty fields are allowed.
    std::array<std::string_view, kRowFields> fields;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t tab = line.find('\t');
        if ((tab == std::string_view::npos) != (i + 1 == count)) {
            return std::nullopt;
        }
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
    return fields;
}

// The row a line of that version holds, or nullopt when a field is unreadable or out of range.
std::optional<Row> parseRow(std::string_view line, int version) {
    const auto fields = splitFields(line, version == 1 ? kFirstVersionFields : kRowFields);
    if (!fields) {
        return std::nullopt;
    }
    // A version 1 row keeps Row's default unit and material; weight and amount are left for addRow
    // to derive.
    Row row;
    row.product = (*fields)[0];
    row.size = (*fields)[1];
    row.length = (*fields)[2];
    row.count = readStoredFixed((*fields)[3], 0, kMaxCount);
    row.price = readStoredFixed((*fields)[4], 2, kMaxPrice);
    row.shownCount = readStoredFixed((*fields)[5], 0, kMaxCount);
    row.shownWeight = readStoredFixed((*fields)[6], 2, kMaxWeight);
    // readStoredFixed gives -1 for any unreadable or out-of-range number, so one check covers all
    // four.
    if (row.count < 0 || row.price < 0 || row.shownCount < 0 || row.shownWeight < 0) {
        return std::nullopt;
    }
    if (version > 1) {
        const auto unit = valueOf(kUnitWords, (*fields)[7]);
        if (!unit) {
            return std::nullopt;
        }
        row.unit = *unit;
        row.material = (*fields)[8];
    }
    return row;
}

// The version a first line names: 0 for a line that names none.
int versionOf(std::string_view line) {
    // The name must be followed by exactly one space and then the version digits.
    if (!line.starts_with(kFileName) || !line.substr(kFileName.size()).starts_with(' ')) {
        return 0;
    }
    const std::int64_t version =
        readStoredFixed(line.substr(kFileName.size() + 1), 0, 999'999'999'999'999'999);
    // Any version above kFileVersion becomes kFileVersion + 1, so the cast to int cannot overflow
    // and the caller reports NewerVersion: "kestrun-quote-list 7" gives 3. Zero or an unreadable
    // number gives 0, reported as Foreign.
    return version < 1 ? 0 : version > kFileVersion ? kFileVersion + 1 : static_cast<int>(version);
}

// The tax of a tax line ("tax included 13.00"), or nullopt.
std::optional<TaxRule> parseTax(std::string_view line) {
    if (!line.starts_with(kTaxPrefix)) {
        return std::nullopt;
    }
    line.remove_prefix(kTaxPrefix.size());
    // The basis word and the rate are separated by a single space; the rate must have exactly two
    // places and be at most kMaxTaxRate.
    const std::size_t space = line.find(' ');
    const auto basis = valueOf(kBasisWords, line.substr(0, space));
    if (space == std::string_view::npos || !basis) {
        return std::nullopt;
    }
    const std::int64_t rate = readStoredFixed(line.substr(space + 1), 2, kMaxTaxRate);
    if (rate < 0) {
        return std::nullopt;
    }
    return TaxRule{*basis, rate};
}

// Every problem comes with an empty list, whatever was read before it.
FileReading problemAt(FileProblem problem, std::size_t line) {
    return {QuoteList{}, problem, line};
}

} // namespace

// The message shown for each problem; None gives an empty text.
std::string_view fileProblemText(FileProblem problem) {
    switch (problem) {
    case FileProblem::None:
        return "";
    case FileProblem::Empty:
        return "文件是空的";
    case FileProblem::TooLarge:
        return "文件过大";
    case FileProblem::NotUtf8:
        return "文件不是 UTF-8 文本";
    case FileProblem::Foreign:
        return "不是报价清单文件";
    case FileProblem::BadHeader:
        return "文件头损坏";
    case FileProblem::TooManyRows:
        return "行数过多";
    case FileProblem::BadRow:
        return "有一行损坏";
    case FileProblem::Truncated:
        return "文件不完整";
    case FileProblem::TrailingData:
        return "文件末尾有多余内容";
    case FileProblem::NewerVersion:
        return "文件来自更新版本的程序";
    }
    return "";
}

std::string writeQuoteFile(const QuoteList& list) {
    const bool first = fitsFirstVersion(list);
    std::string out;
    // Only a size guess; the string grows as needed.
    out.reserve(64 + list.size() * 64);
    out.append(first ? kFirstVersionMagic : kFileMagic).append("\n");
    if (!first) {
        out.append(kTaxPrefix).append(wordOf(kBasisWords, list.tax().basis)).append(" ");
        out.append(writeFixed(list.tax().rate, 2)).append("\n");
    }
    out.append(kRowsPrefix).append(std::to_string(list.size())).append("\n");
    // Every field is followed by a tab and the last tab is then overwritten by the line end, so a
    // version 2 row with an empty material ends "tonne" + tab + LF. The texts are written raw:
    // addRow only keeps clean texts, which hold no tab or line break.
    for (const Row& row : list.rows()) {
        for (const std::string& field :
             {row.product, row.size, row.length, writeFixed(row.count, 0), writeFixed(row.price, 2),
              writeFixed(row.shownCount, 0), writeFixed(row.shownWeight, 2)}) {
            out.append(field).append("\t");
        }
        if (!first) {
            out.append(wordOf(kUnitWords, row.unit)).append("\t").append(row.material).append("\t");
        }
        out.back() = '\n';
    }
    out.append(kEndLine).append("\n");
    return out;
}

FileReading readQuoteFile(std::string_view bytes) {
    if (bytes.empty()) {
        return problemAt(FileProblem::Empty, 0);
    }
    if (bytes.size() > kMaxFileBytes) {
        return problemAt(FileProblem::TooLarge, 0);
    }
    if (!isUtf8(bytes)) {
        return problemAt(FileProblem::NotUtf8, 0);
    }
    LineReader lines(bytes);
    // bytes is not empty here, so a first line always exists; value_or only keeps the call total.
    const int version = versionOf(lines.next().value_or(""));
    if (version == 0) {
        return problemAt(FileProblem::Foreign, 1);
    }
    if (version > kFileVersion) {
        return problemAt(FileProblem::NewerVersion, 1);
    }
    FileReading reading;
    // setTax range-checks the rate again; a version 1 file leaves the list's tax at its default.
    if (version > 1) {
        const auto tax = parseTax(lines.next().value_or(""));
        if (!tax || reading.list.setTax(*tax) != Refusal::None) {
            return problemAt(FileProblem::BadHeader, lines.number());
        }
    }
    const auto header = lines.next();
    const std::size_t headerLine = lines.number();
    if (!header || !header->starts_with(kRowsPrefix)) {
        return problemAt(FileProblem::BadHeader, headerLine);
    }
    const std::string_view countText = header->substr(kRowsPrefix.size());
    // The number is read with a wide limit so that a large count is told apart (TooManyRows) from
    // an unreadable one (BadHeader).
    const std::int64_t rowCount = readStoredFixed(countText, 0, 999'999'999'999'999'999);
    if (rowCount < 0) {
        return problemAt(FileProblem::BadHeader, headerLine);
    }
    // Checked before any row is read, so the loop below does bounded work.
    if (rowCount > static_cast<std::int64_t>(kMaxRows)) {
        return problemAt(FileProblem::TooManyRows, headerLine);
    }
    for (std::int64_t i = 0; i < rowCount; ++i) {
        const auto line = lines.next();
        // An end line where a row is expected means fewer rows than announced.
        if (!line || *line == kEndLine) {
            return problemAt(FileProblem::Truncated, lines.number());
        }
        auto row = parseRow(*line, version);
        // addRow refuses out-of-range numbers, unclean texts and rows whose weight or amount
        // cannot be derived; ListFull cannot occur, since rowCount is at most kMaxRows.
        if (!row || reading.list.addRow(std::move(*row)) != Refusal::None) {
            return problemAt(FileProblem::BadRow, lines.number());
        }
    }
    const auto endLine = lines.next();
    // No line, or a line that is a proper start of "end" such as "en" or an empty line, reads as a
    // cut-off file rather than extra data.
    if (!endLine || (*endLine != kEndLine && kEndLine.starts_with(*endLine))) {
        return problemAt(FileProblem::Truncated, lines.number());
    }
    if (*endLine != kEndLine) {
        return problemAt(FileProblem::TrailingData, lines.number()); // more rows than announced
    }
    // Bytes after the end line are reported on the line after it.
    if (!lines.atEnd()) {
        return problemAt(FileProblem::TrailingData, lines.number() + 1);
    }
    // The end line was the last one read but had no LF after it.
    if (!bytes.ends_with('\n')) {
        return problemAt(FileProblem::Truncated, lines.number()); // the end line lost its end
    }
    return reading;
}

} // namespace steel::quote
