/*
 * Holds the quote list's rows with running totals, and turns the texts typed for a piece into
 * checked fixed-point values. The read functions (readWeight, readPrice, readLength, readTaxRate,
 * readCount) map a FixedStatus to a Refusal; add reads a Piece, cleans its texts and hands the Row
 * to addRow, which checks ranges and texts and derives weight and amount before anything changes.
 * Each method that can refuse leaves the rows, totals and undo step as they were when it does. The
 * totals are kept in step through addToTotals and takeFromTotals, or recomputed by recountAll, and
 * undo_ holds the last remove or clear until any other change resets it.
 */
#include "quote/quote_list.h"

#include "quote/fixed_point.h"

#include "number/decimal.h"
#include "number/number_text.h"
#include "number/utf8_scan.h"

#include <algorithm>
#include <utility>

namespace steel::quote {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// C0 controls (tab included), DEL, C1 controls and the line and paragraph separators; cleanText
// turns them into spaces, which the saved file relies on to keep a row on one tab-separated line.
bool isSeparatorOrControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

// Refusal for a weight, price or count text that could not be read as a usable value.
Refusal weightRefusal(FixedStatus status) {
    // TooFine cannot come from readFixed, the only reader readWeight uses; it falls to
    // WeightUnreadable.
    switch (status) {
    case FixedStatus::Ok:
        return Refusal::None;
    case FixedStatus::Empty:
        return Refusal::WeightMissing;
    case FixedStatus::Unreadable:
        return Refusal::WeightUnreadable;
    case FixedStatus::Negative:
        return Refusal::WeightNegative;
    case FixedStatus::Infinite:
        return Refusal::WeightInfinite;
    case FixedStatus::Undefined:
        return Refusal::WeightUndefined;
    case FixedStatus::TooLarge:
        return Refusal::WeightTooLarge;
    case FixedStatus::TooFine:
        break;
    }
    return Refusal::WeightUnreadable;
}

// An empty price is no refusal: readPrice then gives 0 units, a row without a price, which
// unpricedRows counts. An infinite price reads as too large.
Refusal priceRefusal(FixedStatus status) {
    switch (status) {
    case FixedStatus::Ok:
    case FixedStatus::Empty:
        return Refusal::None;
    case FixedStatus::Negative:
        return Refusal::PriceNegative;
    case FixedStatus::Infinite:
    case FixedStatus::TooLarge:
        return Refusal::PriceTooLarge;
    case FixedStatus::Unreadable:
    case FixedStatus::Undefined:
    case FixedStatus::TooFine:
        return Refusal::PriceUnreadable;
    }
    return Refusal::PriceUnreadable;
}

Refusal lengthRefusal(FixedStatus status) {
    switch (status) {
    case FixedStatus::Ok:
        return Refusal::None;
    case FixedStatus::Empty:
        return Refusal::LengthMissing;
    case FixedStatus::Negative:
        return Refusal::LengthNegative;
    case FixedStatus::Infinite:
    case FixedStatus::TooLarge:
        return Refusal::LengthTooLarge;
    case FixedStatus::TooFine:
        return Refusal::LengthTooFine;
    case FixedStatus::Unreadable:
    case FixedStatus::Undefined:
        return Refusal::LengthUnreadable;
    }
    return Refusal::LengthUnreadable;
}

// As with the price, an empty rate is accepted, and readTaxRate gives 0 for it.
Refusal taxRateRefusal(FixedStatus status) {
    switch (status) {
    case FixedStatus::Ok:
    case FixedStatus::Empty:
        return Refusal::None;
    case FixedStatus::Negative:
        return Refusal::TaxRateNegative;
    case FixedStatus::Infinite:
    case FixedStatus::TooLarge:
        return Refusal::TaxRateTooLarge;
    case FixedStatus::TooFine:
        return Refusal::TaxRateTooFine;
    case FixedStatus::Unreadable:
    case FixedStatus::Undefined:
        return Refusal::TaxRateUnreadable;
    }
    return Refusal::TaxRateUnreadable;
}

// The text without one percent sign at its end, ASCII or full-width, blanks around it kept for
// the reading to trim.
std::string_view withoutPercentSign(std::string_view text) {
    // Trailing spaces and tabs are looked past to find the sign: "13 % " gives "13 ". Without a
    // sign the text is returned whole, blanks included; an all-blank text trims to empty and is
    // returned as it came.
    const std::string_view trimmed = text.substr(0, text.find_last_not_of(" \t") + 1);
    for (const std::string_view sign : {std::string_view("%"), std::string_view("\xEF\xBC\x85")}) {
        if (trimmed.ends_with(sign)) {
            return trimmed.substr(0, trimmed.size() - sign.size());
        }
    }
    return text;
}

// round(a × num / den) for a >= 0, without forming a × num: a / den × num is whole, so only
// the remainder's share is rounded.
std::int64_t shareOf(std::int64_t a, std::int64_t num, std::int64_t den) {
    // Example: shareOf(12345, 1300, 10000) is 1 × 1300 plus the rounded 2345 × 1300 / 10000 =
    // 304.85 → 305, so 1605, the same as 1604.85 rounded. Requires den > 0 and that a % den × num
    // fits.
    return a / den * num + divideRounded(a % den * num, den);
}

// A price as the trade writes it, made plain: full-width forms as ASCII, a yuan sign (¥ or ￥)
// after the sign and before the digits dropped, and thousands separators ("," or "，") dropped
// where every group after the first has three digits ("4,100", "1,234,567.50"). Any other text
// is returned as it came, for readFixed to read or to refuse whole: "4,10" is no price.
std::string plainPrice(std::string_view text) {
    // An ASCII Y already in the text returns it unchanged below, so it is never read as a yuan
    // sign.
    constexpr char kYuanSign = 'Y'; // stands for ¥ or ￥ while the text is scanned
    std::string ascii;
    for (std::size_t pos = 0; pos < text.size();) {
        const utf8::Unit unit = utf8::decodeUnit(text, pos);
        pos += unit.length;
        // A negative result, for a unit with no ASCII form or an invalid one, hands the text back
        // untouched for readFixed to refuse.
        const int c = utf8::normalisedAscii(unit);
        if (unit.valid && (unit.code == U'\u00A5' || unit.code == U'\uFFE5')) {
            ascii.push_back(kYuanSign);
        } else if (c < 0 || c == kYuanSign) {
            return std::string(text);
        } else {
            ascii.push_back(char(c));
        }
    }
    const std::string trimmed = trimSpaces(ascii);
    std::string_view rest = trimmed;
    std::string plain;
    // A sign stays before a yuan sign: "-¥5" becomes "-5", which readFixed then reads as negative.
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        plain.push_back(rest.front());
        rest.remove_prefix(1);
    }
    if (!rest.empty() && rest.front() == kYuanSign) {
        rest.remove_prefix(1);
        while (!rest.empty() && rest.front() == ' ') {
            rest.remove_prefix(1);
        }
        // Spaces may follow the yuan sign, but a digit or point must come next.
        if (rest.empty() || !(decimal::isDigit(rest.front()) || rest.front() == '.')) {
            return std::string(text); // a sign with no price after it
        }
    }
    const std::size_t point = std::min(rest.find('.'), rest.size());
    const std::string_view whole = rest.substr(0, point);
    if (whole.find(',') != std::string_view::npos) {
        std::size_t groupStart = 0;
        // Splits the part before the point at each comma: "1,234,567.50" gives the groups 1, 234
        // and 567, so "1234567.50"; "4,10" has a second group of two and is returned as it came.
        // The loop ends after the last group, when groupStart passes the end.
        for (std::size_t comma = whole.find(','); groupStart <= whole.size();
             comma = whole.find(',', groupStart)) {
            const std::size_t end = std::min(comma, whole.size());
            const std::size_t digits = end - groupStart;
            const bool first = groupStart == 0;
            if (first ? (digits < 1 || digits > 3) : digits != 3) {
                return std::string(text);
            }
            plain.append(whole.substr(groupStart, digits));
            groupStart = end + 1;
        }
    } else {
        plain.append(whole);
    }
    plain.append(rest.substr(point));
    // A comma or yuan sign left anywhere, such as after the point ("1.2,3") or after the digits
    // ("5¥"), returns the text unchanged.
    return plain.find_first_of(",Y") == std::string::npos ? plain : std::string(text);
}

bool inRange(std::int64_t value, std::int64_t low, std::int64_t high) {
    return value >= low && value <= high;
}

// True only for a text that cleanText leaves as it is: valid UTF-8, no control or separator
// characters, no blanks at either end and at most kMaxTextBytes.
bool isClean(const std::string& text) {
    return cleanText(text) == text;
}

// Fills in the derived fields of a row whose kept fields are in range, unless its weight for
// its count falls outside the limits or it cannot be priced in its unit; the amount is
// computed only from a weight within them.
Refusal derive(Row& row) {
    // The weight is scaled from the shown weight and count: 2072.40 kg shown for 1 piece at a
    // count of 12 gives 24868.80 kg. Rounding can reach zero: a shown weight of 1 unit for 3
    // pieces at a count of 1 gives (2 + 3) / 6 = 0, refused as WeightZero.
    row.weight = weightForCount(row.shownWeight, row.shownCount, row.count);
    if (row.weight > kMaxWeight) {
        return Refusal::WeightTooLarge;
    }
    if (row.weight == 0) {
        return Refusal::WeightZero;
    }
    // rowAmount prices a per-tonne row from row.weight, so the weight has to be set first.
    const RowAmount amount = rowAmount(row);
    row.amount = amount.amount;
    return amount.refusal;
}

// Refuses a unit value outside kPriceUnits, such as one cast from an arbitrary integer.
bool isPriceUnit(PriceUnit unit) {
    return std::ranges::find(kPriceUnits, unit) != kPriceUnits.end();
}

} // namespace

// The message shown for each refusal; None gives an empty text.
std::string_view refusalText(Refusal refusal) {
    switch (refusal) {
    case Refusal::None:
        return "";
    case Refusal::WeightMissing:
        return "没有重量";
    case Refusal::WeightZero:
        return "重量为零";
    case Refusal::WeightNegative:
        return "重量为负";
    case Refusal::WeightInfinite:
        return "重量无穷大";
    case Refusal::WeightUndefined:
        return "重量无法计算";
    case Refusal::WeightTooLarge:
        return "重量过大";
    case Refusal::WeightUnreadable:
        return "重量不是数字";
    case Refusal::PriceNegative:
        return "单价为负";
    case Refusal::PriceTooLarge:
        return "单价过大";
    case Refusal::PriceUnreadable:
        return "单价不是数字";
    case Refusal::CountNotWhole:
        return "数量应为正整数";
    case Refusal::CountTooLarge:
        return "数量过大";
    case Refusal::ListFull:
        return "清单已满";
    case Refusal::NoSuchRow:
        return "没有这一行";
    case Refusal::NothingToUndo:
        return "没有可撤销的删除";
    case Refusal::TextNotClean:
        return "文字含有控制字符";
    case Refusal::LengthMissing:
        return "没有长度，不能按米计价";
    case Refusal::LengthUnreadable:
        return "长度不是数字，不能按米计价";
    case Refusal::LengthZero:
        return "长度为零，不能按米计价";
    case Refusal::LengthNegative:
        return "长度为负，不能按米计价";
    case Refusal::LengthTooFine:
        return "长度超过三位小数，不能按米计价";
    case Refusal::LengthTooLarge:
        return "长度过大，不能按米计价";
    case Refusal::AmountTooLarge:
        return "金额过大";
    case Refusal::TaxRateNegative:
        return "税率为负";
    case Refusal::TaxRateTooLarge:
        return "税率过大";
    case Refusal::TaxRateUnreadable:
        return "税率不是数字";
    case Refusal::TaxRateTooFine:
        return "税率最多两位小数";
    }
    return "";
}

std::string_view unitText(PriceUnit unit) {
    switch (unit) {
    case PriceUnit::PerTonne:
        return "元/吨";
    case PriceUnit::PerPiece:
        return "元/支";
    case PriceUnit::PerMetre:
        return "元/米";
    }
    return "";
}

// Drops the leading 元 bytes: "元/吨" gives "/吨".
std::string_view perUnitText(PriceUnit unit) {
    return unitText(unit).substr(std::string_view("元").size());
}

// The rate is in hundredths of a percent, so kWhole is 100 %. Excluded tax is added on top of the
// amount; included tax is taken out of it, with the tax as the remainder so that the two parts add
// up to the amount exactly: 11300 at 1300 gives 10000 and 1300. No tax, or any other basis, gives
// the amount with zero tax.
TaxSplit splitTax(std::int64_t amount, TaxRule rule) {
    constexpr std::int64_t kWhole = 10'000; // 100 % in hundredths of a percent
    switch (rule.basis) {
    case TaxBasis::None:
        break;
    case TaxBasis::PricesExcludeTax: {
        const std::int64_t tax = shareOf(amount, rule.rate, kWhole);
        return {amount, tax, amount + tax};
    }
    case TaxBasis::PricesIncludeTax: {
        const std::int64_t withoutTax = shareOf(amount, kWhole, kWhole + rule.rate);
        return {withoutTax, amount - withoutTax, amount};
    }
    }
    return {amount, 0, amount};
}

// An unchanged count returns the shown weight exactly, with no rounding; otherwise the weight is
// scaled and rounded half up. shownCount must be positive, which addRow ensures.
std::int64_t weightForCount(std::int64_t shownWeight, std::int64_t shownCount, std::int64_t count) {
    if (count == shownCount) {
        return shownWeight;
    }
    return divideRounded(shownWeight * count, shownCount);
}

std::int64_t amountOf(std::int64_t weight, std::int64_t price) {
    return divideRounded(weight * price, 100'000);
}

RowAmount rowAmount(const Row& row) {
    switch (row.unit) {
    case PriceUnit::PerTonne:
        break;
    case PriceUnit::PerPiece: {
        // The count times the price per piece, in hundredths of a yuan, refused above kMaxAmount.
        const std::int64_t amount = row.count * row.price;
        return amount <= kMaxAmount ? RowAmount{amount} : RowAmount{0, Refusal::AmountTooLarge};
    }
    case PriceUnit::PerMetre: {
        // The length text is read at three places as millimetres, so an empty, zero, too fine or
        // unreadable length makes a row impossible to price per metre.
        const Reading length = readLength(row.length);
        if (length.refusal != Refusal::None) {
            return {0, length.refusal};
        }
        // Millimetres of all the pieces; their amount rounds to at most kMaxAmount exactly when
        // millimetres × price < 1000 × kMaxAmount + 500.
        const std::int64_t millimetres = length.value * row.count;
        // Checked by division before multiplying, so the product is formed only when it stays in
        // range; a zero price skips the division and gives an amount of 0. Example: 6 m × 10
        // pieces is 60000 mm, at 4550 gives 60000 × 4550 / 1000 = 273000, that is 2730.00.
        if (row.price != 0 && millimetres > (1000 * kMaxAmount + 499) / row.price) {
            return {0, Refusal::AmountTooLarge};
        }
        return {divideRounded(millimetres * row.price, 1000)};
    }
    }
    return {amountOf(row.weight, row.price)};
}

// Invalid bytes become the replacement character, control and separator characters a space; the
// result is trimmed, and if still longer than kMaxTextBytes it is cut at a character boundary and
// trimmed again.
std::string cleanText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const utf8::Unit unit = utf8::decodeUnit(text, pos);
        if (!unit.valid) {
            out += kReplacementCharacter;
        } else if (isSeparatorOrControl(unit.code)) {
            out += ' ';
        } else {
            out.append(text.substr(pos, unit.length));
        }
        pos += unit.length;
    }
    std::string trimmed = trimSpaces(out);
    if (trimmed.size() <= kMaxTextBytes) {
        return trimmed;
    }
    std::size_t cut = 0;
    // cut moves only past a unit that fits whole, so a multi-byte character is never split.
    for (std::size_t pos = 0; pos < trimmed.size();) {
        const std::size_t next = pos + utf8::decodeUnit(trimmed, pos).length;
        if (next > kMaxTextBytes) {
            break;
        }
        cut = pos = next;
    }
    return trimSpaces(std::string_view(trimmed).substr(0, cut));
}

Reading readWeight(std::string_view text) {
    const Fixed fixed = readFixed(text, 2, kMaxWeight);
    if (fixed.status != FixedStatus::Ok) {
        return {0, weightRefusal(fixed.status)};
    }
    // A zero weight reads without error from readFixed but is refused here, with the zero kept as
    // the value.
    return {fixed.units, fixed.units == 0 ? Refusal::WeightZero : Refusal::None};
}

Reading readPrice(std::string_view text) {
    // plainPrice first removes the yuan sign and thousands separators; any status other than Ok
    // gives a value of 0.
    const Fixed fixed = readFixed(plainPrice(text), 2, kMaxPrice);
    return {fixed.status == FixedStatus::Ok ? fixed.units : 0, priceRefusal(fixed.status)};
}

Reading readLength(std::string_view text) {
    // Exact at three places: "6.0005" is refused as LengthTooFine rather than rounded.
    const Fixed fixed = readExactFixed(text, 3, kMaxLength);
    if (fixed.status != FixedStatus::Ok) {
        return {0, lengthRefusal(fixed.status)};
    }
    return {fixed.units, fixed.units == 0 ? Refusal::LengthZero : Refusal::None};
}

Reading readTaxRate(std::string_view text) {
    // "13%" reads as 1300; "13.005" is TaxRateTooFine.
    const Fixed fixed = readExactFixed(withoutPercentSign(text), 2, kMaxTaxRate);
    return {fixed.status == FixedStatus::Ok ? fixed.units : 0, taxRateRefusal(fixed.status)};
}

// Rows with a price of 0, the ones an empty price text leaves.
std::size_t QuoteList::unpricedRows() const {
    return std::size_t(std::ranges::count(rows_, std::int64_t{0}, &Row::price));
}

Reading readCount(std::string_view text) {
    // Read to millionths, so that "2.00" is a whole count and "2.5" is not.
    constexpr std::int64_t kMillion = 1'000'000;
    // Rounding happens only beyond six places, so "2.0000004" reads as the whole count 2, while
    // "2.5", "0" and any negative count give CountNotWhole. An empty text is a count of 1.
    const Fixed fixed = readFixed(text, 6, kMaxCount * kMillion);
    switch (fixed.status) {
    case FixedStatus::Empty:
        return {1, Refusal::None};
    case FixedStatus::TooLarge:
    case FixedStatus::Infinite:
        return {0, Refusal::CountTooLarge};
    case FixedStatus::Ok:
        if (fixed.units > 0 && fixed.units % kMillion == 0) {
            return {fixed.units / kMillion, Refusal::None};
        }
        break;
    default:
        break;
    }
    return {0, Refusal::CountNotWhole};
}

Refusal QuoteList::add(const Piece& piece) {
    const Reading weight = readWeight(piece.weight);
    const Reading count = readCount(piece.count);
    const Reading price = readPrice(piece.price);
    // The weight's refusal is reported before the count's and the count's before the price's.
    for (const Refusal refusal : {weight.refusal, count.refusal, price.refusal}) {
        if (refusal != Refusal::None) {
            return refusal;
        }
    }
    Row row;
    row.product = cleanText(piece.product);
    row.size = cleanText(piece.size);
    row.length = cleanText(piece.length);
    // A new row's count equals its shown count, so derive keeps the weight as typed.
    row.shownCount = row.count = count.value;
    row.shownWeight = weight.value;
    row.price = price.value;
    row.unit = piece.unit;
    row.material = cleanText(piece.material);
    return addRow(std::move(row));
}

// Every check and the derivation come before undo_ is reset and the row stored, so a refused row
// leaves an earlier delete undoable.
Refusal QuoteList::addRow(Row row) {
    if (rows_.size() >= kMaxRows) {
        return Refusal::ListFull;
    }
    if (!inRange(row.shownWeight, 1, kMaxWeight)) {
        // A shown weight of zero or below is reported as WeightZero.
        return row.shownWeight > 0 ? Refusal::WeightTooLarge : Refusal::WeightZero;
    }
    if (!inRange(row.shownCount, 1, kMaxCount) || !inRange(row.count, 1, kMaxCount)) {
        return Refusal::CountNotWhole;
    }
    if (!inRange(row.price, 0, kMaxPrice)) {
        return row.price < 0 ? Refusal::PriceNegative : Refusal::PriceTooLarge;
    }
    if (!isClean(row.product) || !isClean(row.size) || !isClean(row.length) ||
        !isClean(row.material)) {
        return Refusal::TextNotClean;
    }
    if (!isPriceUnit(row.unit)) {
        return Refusal::PriceUnreadable;
    }
    if (const Refusal refusal = derive(row); refusal != Refusal::None) {
        return refusal;
    }
    undo_.reset();
    addToTotals(row);
    rows_.push_back(std::move(row));
    return Refusal::None;
}

// Only the count changes; the shown count and weight stay, so derive rescales the weight from
// them.
Refusal QuoteList::setCount(std::size_t index, std::string_view countText) {
    if (index >= rows_.size()) {
        return Refusal::NoSuchRow;
    }
    const Reading count = readCount(countText);
    if (count.refusal != Refusal::None) {
        return count.refusal;
    }
    Row changed = rows_[index];
    changed.count = count.value;
    return replaceRow(index, std::move(changed));
}

Refusal QuoteList::setPrice(std::size_t index, std::string_view priceText) {
    if (index >= rows_.size()) {
        return Refusal::NoSuchRow;
    }
    const Reading price = readPrice(priceText);
    if (price.refusal != Refusal::None) {
        return price.refusal;
    }
    Row changed = rows_[index];
    changed.price = price.value;
    return replaceRow(index, std::move(changed));
}

Refusal QuoteList::setUnit(std::size_t index, PriceUnit unit) {
    if (index >= rows_.size()) {
        return Refusal::NoSuchRow;
    }
    Row changed = rows_[index];
    changed.unit = unit;
    return replaceRow(index, std::move(changed));
}

Refusal QuoteList::setPriceForAll(std::string_view priceText) {
    const Reading price = readPrice(priceText);
    if (price.refusal != Refusal::None) {
        return price.refusal;
    }
    // Works on a copy, so the first row that refuses the new price leaves every row as it was; the
    // totals are then recounted, since every amount may have changed.
    std::vector<Row> changed = rows_;
    for (Row& row : changed) {
        row.price = price.value;
        if (const Refusal refusal = derive(row); refusal != Refusal::None) {
            return refusal;
        }
    }
    undo_.reset();
    rows_ = std::move(changed);
    recountAll();
    return Refusal::None;
}

// Resets the undo step even when the basis stays the same.
void QuoteList::setTaxBasis(TaxBasis basis) {
    undo_.reset();
    tax_.basis = basis;
}

Refusal QuoteList::setTaxRate(std::string_view rateText) {
    const Reading rate = readTaxRate(rateText);
    if (rate.refusal != Refusal::None) {
        return rate.refusal;
    }
    undo_.reset();
    tax_.rate = rate.value;
    return Refusal::None;
}

// Only the rate is checked; the basis is stored as given.
Refusal QuoteList::setTax(TaxRule tax) {
    if (!inRange(tax.rate, 0, kMaxTaxRate)) {
        return tax.rate < 0 ? Refusal::TaxRateNegative : Refusal::TaxRateTooLarge;
    }
    undo_.reset();
    tax_ = tax;
    return Refusal::None;
}

Refusal QuoteList::remove(std::size_t index) {
    if (index >= rows_.size()) {
        return Refusal::NoSuchRow;
    }
    const auto at = rows_.begin() + static_cast<std::ptrdiff_t>(index);
    // The totals are reduced while the row is still in place, before it is moved out.
    takeFromTotals(*at);
    std::vector<Row> removed;
    removed.push_back(std::move(*at));
    // Replaces any earlier undo step, so only the latest delete can be undone.
    undo_ = UndoStep{std::move(removed), index, false};
    rows_.erase(at);
    return Refusal::None;
}

void QuoteList::clear() {
    if (rows_.empty()) {
        return; // nothing changes, and an earlier delete stays undoable
    }
    // clear() after the move gives the moved-from vector a known empty state before the totals are
    // recounted.
    undo_ = UndoStep{std::move(rows_), 0, true};
    rows_.clear();
    recountAll();
}

Refusal QuoteList::undo() {
    if (!undo_) {
        return Refusal::NothingToUndo;
    }
    // The step is taken out and undo_ reset first, so the same step cannot be undone twice. Every
    // other change resets undo_, so the rows are as they were right after the remove and the
    // stored index is still in range.
    UndoStep step = std::move(*undo_);
    undo_.reset();
    if (step.cleared) {
        rows_ = std::move(step.rows);
        recountAll();
    } else {
        // Added to the totals before the insert, because the insert moves the row away.
        addToTotals(step.rows.front());
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(step.index),
                     std::move(step.rows.front()));
    }
    return Refusal::None;
}

Refusal QuoteList::replaceRow(std::size_t index, Row changed) {
    // Derived on the copy first; on refusal the stored row, the totals and the undo step are
    // unchanged.
    if (const Refusal refusal = derive(changed); refusal != Refusal::None) {
        return refusal;
    }
    undo_.reset();
    takeFromTotals(rows_[index]);
    addToTotals(changed);
    rows_[index] = std::move(changed);
    return Refusal::None;
}

// rowsNotPerTonne_ counts the rows priced in a unit other than the tonne.
void QuoteList::addToTotals(const Row& row) {
    totalWeight_ += row.weight;
    totalAmount_ += row.amount;
    rowsNotPerTonne_ += row.unit != PriceUnit::PerTonne ? 1 : 0;
}

void QuoteList::takeFromTotals(const Row& row) {
    totalWeight_ -= row.weight;
    totalAmount_ -= row.amount;
    rowsNotPerTonne_ -= row.unit != PriceUnit::PerTonne ? 1 : 0;
}

void QuoteList::recountAll() {
    totalWeight_ = 0;
    totalAmount_ = 0;
    rowsNotPerTonne_ = 0;
    for (const Row& row : rows_) {
        addToTotals(row);
    }
}

} // namespace steel::quote
