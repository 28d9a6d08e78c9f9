// The quote list: pieces weighed on the calculating pages, each with a price per tonne, per
// piece or per metre, its material, and the totals of weight and money, in exact integers.
//
// Units: weights in hundredths of a kilogram (the two places a page shows), lengths in
// millimetres, prices per unit and amounts in fen (0.01 yuan). A row's amount is rounded to the
// fen half away from zero once, from exact integers:
//   per tonne  round(weight × price / 100 000)         (weight in tonnes × price)
//   per piece  count × price                            (exact, nothing to round)
//   per metre  round(length × count × price / 1000)    (length in metres × count × price)
// A row's amount is at most kMaxAmount (refused as too large beyond it). The total amount is
// the sum of the rounded row amounts, as on an invoice, so it always equals the sum of the
// amounts shown. The limits below keep every product and sum inside 64 bits.
//
// Length: a row priced per metre reads its metres from the length text it keeps (a typed
// length or an evaluated expression), exactly as a decimal to the millimetre: "6", "5.8",
// "12.000", full-width digits. A length that is empty, no plain decimal number ("1.5e-7",
// "3*6"), zero, finer than a millimetre ("3.3333") or longer than kMaxLength cannot be priced
// per metre: the unit is refused and the row keeps the unit it had.
//
// Tax, for the whole list (TaxRule): not used (as before: no tax lines), or the typed prices
// include tax (含税: the tax is taken out of the total), or they exclude it (不含税: the tax is
// added to the total), at a rate in hundredths of a percent. The total amount A is the sum of
// the rows; of the three amounts shown one is A, one is rounded to the fen, and the third is
// derived, so that withoutTax + tax == withTax always:
//   prices exclude tax   withoutTax = A   tax = round(A × rate)          withTax = A + tax
//   prices include tax   withTax = A      withoutTax = round(A / (1 + rate))   tax = A − withoutTax
// Tax not used, or a rate of 0: withoutTax = withTax = A, tax = 0, every total as before.
//
// Material: a row keeps the trade's name of its material as a text ("不锈钢 304/304L"); empty
// is carbon steel, what every page weighed before, and reads as before everywhere.
//
// Count: a row's weight is the weight the page showed for the page's count (1 where the page
// has no count). The row keeps that pair as shown; when the count is edited afterwards, the
// weight becomes shownWeight × count / shownCount rounded to the hundredth of a kilogram, always
// from the pair as shown, so editing the count back gives the page's weight again.
//
// Undo: one step, for a delete or a clear (of a list with rows). Any other change drops it; a
// refused change changes nothing, the undo step included. Clearing keeps the list's tax.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace steel::quote {

inline constexpr std::size_t kMaxRows = 100'000;
inline constexpr std::int64_t kMaxWeight = 1'000'000'000; // 10 000 t in one row, in 0.01 kg
inline constexpr std::int64_t kMaxPrice = 100'000'000;    // 1 000 000 yuan per unit, in fen
inline constexpr std::int64_t kMaxCount = 1'000'000;
inline constexpr std::int64_t kMaxLength = 100'000'000; // 100 km, in mm, priced per metre
// A row's largest amount, in fen: the largest weight at the largest price per tonne.
inline constexpr std::int64_t kMaxAmount = kMaxWeight * kMaxPrice / 100'000;
inline constexpr std::int64_t kMaxTaxRate = 10'000; // 100 %, in hundredths of a percent
inline constexpr std::size_t kMaxTextBytes = 64;    // product, size, length and material, in UTF-8

inline constexpr std::int64_t kRoomFor64Bits = std::numeric_limits<std::int64_t>::max() / 4;
static_assert(kMaxWeight * kMaxCount < kRoomFor64Bits, "scaling a weight by a count fits");
static_assert(kMaxWeight * kMaxPrice < kRoomFor64Bits, "weight times price fits");
static_assert(kMaxCount * kMaxPrice < kRoomFor64Bits, "count times price fits");
static_assert(kMaxLength * kMaxCount < kRoomFor64Bits, "length times count fits");
static_assert(1000 * kMaxAmount + 1000 < kRoomFor64Bits,
              "a product of length, count and price is compared before it is made");
static_assert(kMaxAmount * static_cast<std::int64_t>(kMaxRows) * 2 < kRoomFor64Bits,
              "the total amount of a full list fits, with tax added at the largest rate");
static_assert((10'000 + kMaxTaxRate) * 10'000 < kRoomFor64Bits,
              "the share of tax in what is left of a total after whole 100 % parts fits");

// Why a piece or an edit was refused; refusalText gives the short text the page shows.
enum class Refusal {
    None,
    WeightMissing,
    WeightZero,
    WeightNegative,
    WeightInfinite,
    WeightUndefined,
    WeightTooLarge,
    WeightUnreadable,
    PriceNegative,
    PriceTooLarge,
    PriceUnreadable,
    CountNotWhole,
    CountTooLarge,
    ListFull,
    NoSuchRow,
    NothingToUndo,
    TextNotClean,
    LengthMissing,
    LengthUnreadable,
    LengthZero,
    LengthNegative,
    LengthTooFine,
    LengthTooLarge,
    AmountTooLarge,
    TaxRateNegative,
    TaxRateTooLarge,
    TaxRateUnreadable,
    TaxRateTooFine,
};
inline constexpr Refusal kLastRefusal = Refusal::TaxRateTooFine;

std::string_view refusalText(Refusal refusal);

// What a row's price is for; the amounts above. Per tonne is what every row was before.
enum class PriceUnit : std::uint8_t { PerTonne, PerPiece, PerMetre };
inline constexpr std::array kPriceUnits{PriceUnit::PerTonne, PriceUnit::PerPiece,
                                        PriceUnit::PerMetre};
// "元/吨", "元/支", "元/米".
std::string_view unitText(PriceUnit unit);
// What a price in yuan is per, as the trade writes it after the figure: "/吨", "/支", "/米".
std::string_view perUnitText(PriceUnit unit);

// What a calculating page hands over, as its fields show it.
struct Piece {
    std::string product; // 品名: the page's name
    std::string size;    // 规格: designation or dimensions as the trade writes them
    std::string length;  // 长度 in metres, as typed
    std::string count;   // 数量: a whole number; empty for a page without a count (1)
    std::string weight;  // 重量 in kg as the page shows it, for that count
    std::string price;   // 单价 in yuan per unit; empty when not priced yet (0)
    PriceUnit unit = PriceUnit::PerTonne;
    std::string material = {}; // the trade's name of the material; empty: carbon steel
};

struct Row {
    std::string product;
    std::string size;
    std::string length;
    std::int64_t shownCount = 1;  // the count the page's weight was for
    std::int64_t shownWeight = 0; // the page's weight, 0.01 kg
    std::int64_t count = 1;
    std::int64_t price = 0; // fen per unit
    PriceUnit unit = PriceUnit::PerTonne;
    std::string material = {}; // empty: carbon steel
    // Derived from the fields above by the list.
    std::int64_t weight = 0; // 0.01 kg, for count
    std::int64_t amount = 0; // fen

    bool operator==(const Row&) const = default;
};

// How the list's prices stand to tax (see the header's comment).
enum class TaxBasis : std::uint8_t { None, PricesIncludeTax, PricesExcludeTax };
inline constexpr std::int64_t kDefaultTaxRate = 1300; // 13 %, China's VAT on steel

struct TaxRule {
    TaxBasis basis = TaxBasis::None;
    std::int64_t rate = kDefaultTaxRate; // hundredths of a percent, 0 to kMaxTaxRate

    bool used() const { return basis != TaxBasis::None; }
    bool operator==(const TaxRule&) const = default;
};

// The total amount as the list shows it: withoutTax + tax == withTax, each in fen.
struct TaxSplit {
    std::int64_t withoutTax = 0;
    std::int64_t tax = 0;
    std::int64_t withTax = 0;

    bool operator==(const TaxSplit&) const = default;
};

// The split of a total amount of 0 to kMaxAmount × kMaxRows fen under the rule.
TaxSplit splitTax(std::int64_t amount, TaxRule rule);

// shownWeight × count / shownCount, rounded to the hundredth of a kilogram.
std::int64_t weightForCount(std::int64_t shownWeight, std::int64_t shownCount, std::int64_t count);

// weight (0.01 kg) × price (fen per tonne) in fen, halves away from zero.
std::int64_t amountOf(std::int64_t weight, std::int64_t price);

// The amount of a row in its unit, or the refusal of a row that cannot be priced so: a length
// per metre that cannot be read, an amount above kMaxAmount. Weight, count and price within
// their limits.
struct RowAmount {
    std::int64_t amount = 0;
    Refusal refusal = Refusal::None;
};
RowAmount rowAmount(const Row& row);

// A text fit to keep: control characters and line or paragraph separators become spaces,
// invalid UTF-8 bytes U+FFFD, blanks at the ends go, and the text is cut to kMaxTextBytes at
// a character boundary.
std::string cleanText(std::string_view text);

// Reading the page's texts; the Refusal is None when the value is usable.
struct Reading {
    std::int64_t value = 0;
    Refusal refusal = Refusal::None;
};
Reading readWeight(std::string_view text); // 0.01 kg, above zero
// Fen per unit, zero or more; empty reads as 0. Written as the trade writes prices too: a yuan
// sign before the digits, thousands separators (, or ，) between groups of three, full-width
// forms ("¥4,100", "４１００"); any other text is refused whole.
Reading readPrice(std::string_view text);
Reading readCount(std::string_view text); // 1 to kMaxCount; empty reads as 1
// Millimetres of a length in metres, exactly: above zero, at most three places, at most
// kMaxLength.
Reading readLength(std::string_view text);
// Hundredths of a percent: "13", "6.5", "13%", "１３％"; 0 to 100 with at most two places; empty
// reads as 0.
Reading readTaxRate(std::string_view text);

class QuoteList {
  public:
    // Adds the piece as a new last row, or refuses it and changes nothing.
    Refusal add(const Piece& piece);
    // Adds a row given in its kept fields (product to price), as read from a saved list; the
    // derived fields are computed. Refused when a field is out of range or a text is not clean.
    Refusal addRow(Row row);

    Refusal setCount(std::size_t index, std::string_view countText);
    Refusal setPrice(std::size_t index, std::string_view priceText);
    // Every row priced at once, each in its own unit; refused whole when a row refuses it.
    Refusal setPriceForAll(std::string_view priceText);
    Refusal setUnit(std::size_t index, PriceUnit unit);
    void setTaxBasis(TaxBasis basis);
    Refusal setTaxRate(std::string_view rateText);
    // The tax as read from a saved list; refused when the rate is out of range.
    Refusal setTax(TaxRule tax);
    Refusal remove(std::size_t index);
    void clear();
    bool canUndo() const { return undo_.has_value(); }
    Refusal undo();

    const std::vector<Row>& rows() const { return rows_; }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    std::int64_t totalWeight() const { return totalWeight_; } // 0.01 kg
    std::int64_t totalAmount() const { return totalAmount_; } // fen, the sum of the rows
    const TaxRule& tax() const { return tax_; }
    TaxSplit taxSplit() const { return splitTax(totalAmount_, tax_); }
    // Whether every row is priced per tonne, as every row was before units.
    bool allPerTonne() const { return rowsNotPerTonne_ == 0; }
    // Rows with no price yet (a price of 0): their amount is 0 and the total leaves them out.
    std::size_t unpricedRows() const;

    // Two lists are equal when their rows and tax are; the undo step is not part of the list.
    bool operator==(const QuoteList& other) const {
        return rows_ == other.rows_ && tax_ == other.tax_;
    }

  private:
    struct UndoStep {
        std::vector<Row> rows;
        std::size_t index = 0; // where a deleted row stood
        bool cleared = false;
    };

    // The row at index replaced by a changed copy, derived anew; refused, nothing changes.
    Refusal replaceRow(std::size_t index, Row changed);
    void addToTotals(const Row& row);
    void takeFromTotals(const Row& row);
    void recountAll();

    std::vector<Row> rows_;
    std::int64_t totalWeight_ = 0;
    std::int64_t totalAmount_ = 0;
    std::size_t rowsNotPerTonne_ = 0;
    TaxRule tax_;
    std::optional<UndoStep> undo_;
};

} // namespace steel::quote
