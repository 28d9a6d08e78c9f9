// Tax on the whole list: the rate as typed, the split of the total into the amount without
// tax, the tax and the total with tax (which always add up), and the lines it adds to the
// outputs. A list without tax, or at a rate of 0, totals exactly as before.
#include "quote/quote_layout.h"
#include "quote/quote_list.h"
#include "quote/quote_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace steel::quote {
namespace {

using enum TaxBasis;

QuoteList twoRows() {
    QuoteList list;
    EXPECT_EQ(list.add({"中厚板", "10×2200×12000", "12", "1", "2072.40", "3850"}), Refusal::None);
    EXPECT_EQ(list.add({"工字钢", "I22b", "6", "", "198.48", "4100.00"}), Refusal::None);
    return list;
}

TEST(ReadTaxRate, PercentWithAtMostTwoPlaces) {
    const struct {
        std::string_view text;
        std::int64_t rate;
        Refusal refusal;
    } cases[] = {
        {"13", 1300, Refusal::None},
        {"13%", 1300, Refusal::None},
        {" 9 % ", 900, Refusal::None},
        {"１３％", 1300, Refusal::None},
        {"6.5", 650, Refusal::None},
        {"0.01", 1, Refusal::None},
        {"13.10", 1310, Refusal::None},
        {"100", 10000, Refusal::None},
        {"100.00", 10000, Refusal::None},
        {"0", 0, Refusal::None},
        {"", 0, Refusal::None},
        {"-0", 0, Refusal::None},
        {"-1", 0, Refusal::TaxRateNegative},
        {"100.01", 0, Refusal::TaxRateTooLarge},
        {"1e9", 0, Refusal::TaxRateUnreadable},
        {"13.125", 0, Refusal::TaxRateTooFine},
        {"abc", 0, Refusal::TaxRateUnreadable},
        {"13%%", 0, Refusal::TaxRateUnreadable},
        {"%13", 0, Refusal::TaxRateUnreadable},
        {"1.#INF", 0, Refusal::TaxRateTooLarge},
    };
    for (const auto& c : cases) {
        const Reading reading = readTaxRate(c.text);
        EXPECT_EQ(reading.refusal, c.refusal) << c.text;
        EXPECT_EQ(reading.value, c.rate) << c.text;
    }
}

TEST(SplitTax, EachWayRoundedToTheFenAndAddingUp) {
    const struct {
        std::int64_t amount;
        TaxRule rule;
        TaxSplit split;
    } cases[] = {
        // Prices exclude tax: the tax is added, rounded half away from zero.
        {879251, {PricesExcludeTax, 1300}, {879251, 114303, 993554}}, // 114302.63
        {50, {PricesExcludeTax, 1300}, {50, 7, 57}},                  // 6.5: the half goes up
        {38, {PricesExcludeTax, 1300}, {38, 5, 43}},                  // 4.94
        {1, {PricesExcludeTax, 1300}, {1, 0, 1}},
        {100, {PricesExcludeTax, 1}, {100, 0, 100}},    // 0.01 fen
        {5000, {PricesExcludeTax, 1}, {5000, 1, 5001}}, // 0.5 fen
        {12345, {PricesExcludeTax, 10000}, {12345, 12345, 24690}},
        {99999, {PricesExcludeTax, 650}, {99999, 6500, 106499}}, // 6499.935
        // Prices include tax: the amount without tax is taken out, the tax is the rest.
        {879251, {PricesIncludeTax, 1300}, {778098, 101153, 879251}}, // 778098.23
        {113, {PricesIncludeTax, 1300}, {100, 13, 113}},
        {56, {PricesIncludeTax, 1300}, {50, 6, 56}}, // 49.56
        {17, {PricesIncludeTax, 1300}, {15, 2, 17}}, // 15.04
        {1, {PricesIncludeTax, 1300}, {1, 0, 1}},    // 0.88
        {1, {PricesIncludeTax, 10000}, {1, 0, 1}},   // 0.5: the half goes up
        {3, {PricesIncludeTax, 10000}, {2, 1, 3}},   // 1.5
        {109, {PricesIncludeTax, 900}, {100, 9, 109}},
        {1, {PricesIncludeTax, 1}, {1, 0, 1}},
        // No tax, or a rate of 0: the total as it is.
        {879251, {None, 1300}, {879251, 0, 879251}},
        {879251, {PricesIncludeTax, 0}, {879251, 0, 879251}},
        {879251, {PricesExcludeTax, 0}, {879251, 0, 879251}},
        {0, {PricesExcludeTax, 1300}, {0, 0, 0}},
        {0, {PricesIncludeTax, 1300}, {0, 0, 0}},
        // The largest total of a list, at the largest rate.
        {kMaxAmount * 100'000,
         {PricesExcludeTax, 10000},
         {kMaxAmount * 100'000, kMaxAmount * 100'000, kMaxAmount * 200'000}},
        {kMaxAmount * 100'000,
         {PricesIncludeTax, 10000},
         {kMaxAmount * 50'000, kMaxAmount * 50'000, kMaxAmount * 100'000}},
        {kMaxAmount * 100'000 - 1,
         {PricesIncludeTax, 1300},
         {88495575221238937, 11504424778761062, kMaxAmount * 100'000 - 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitTax(c.amount, c.rule), c.split)
            << c.amount << " at " << c.rule.rate << " basis " << int(c.rule.basis);
    }
}

// Many amounts at many rates, awkward ones included: the three always add up, the amount of
// the basis is the total itself, and the rounded one is the nearest fen, halves away from zero.
TEST(SplitTax, AddsUpAndRoundsToTheNearestFenForAnyAmountAndRate) {
    std::mt19937_64 random(13);
    const std::int64_t awkwardRates[] = {0,   1,   3,    6,    9,    13,   99,   300,  600,
                                         650, 900, 1300, 1333, 1700, 3333, 6667, 9999, 10000};
    for (int round = 0; round < 200'000; ++round) {
        const std::int64_t rate = round % 2 == 0 ? awkwardRates[random() % 18]
                                                 : std::int64_t(random() % (kMaxTaxRate + 1));
        // Up to 10^14 fen, so the checks below can multiply by the rate in 64 bits.
        const auto amount = std::int64_t(random() % (std::uint64_t{1} << (random() % 47)));
        const TaxSplit added = splitTax(amount, {PricesExcludeTax, rate});
        ASSERT_EQ(added.withoutTax + added.tax, added.withTax);
        ASSERT_EQ(added.withoutTax, amount);
        // tax = round(amount × rate / 10000): 2 |tax × 10000 − amount × rate| <= 10000, and an
        // exact half lies below.
        const std::int64_t addedError = added.tax * 10'000 - amount * rate;
        ASSERT_TRUE(2 * addedError <= 10'000 && 2 * addedError > -10'000) << amount << " " << rate;

        const TaxSplit taken = splitTax(amount, {PricesIncludeTax, rate});
        ASSERT_EQ(taken.withoutTax + taken.tax, taken.withTax);
        ASSERT_EQ(taken.withTax, amount);
        ASSERT_GE(taken.tax, 0);
        // withoutTax = round(amount × 10000 / (10000 + rate)).
        const std::int64_t whole = 10'000 + rate;
        const std::int64_t takenError = taken.withoutTax * whole - amount * 10'000;
        ASSERT_TRUE(2 * takenError <= whole && 2 * takenError > -whole) << amount << " " << rate;
    }
}

TEST(ListTax, AsTypedAndKeptWhenTheRowsChange) {
    QuoteList list = twoRows();
    EXPECT_EQ(list.tax(), (TaxRule{None, kDefaultTaxRate}));
    EXPECT_EQ(list.taxSplit(), (TaxSplit{879251, 0, 879251}));
    list.setTaxBasis(PricesIncludeTax);
    EXPECT_EQ(list.taxSplit(), (TaxSplit{778098, 101153, 879251}));
    const struct {
        std::string_view text;
        Refusal refusal;
        std::int64_t rate; // afterwards
    } edits[] = {
        {"9", Refusal::None, 900},
        {"-1", Refusal::TaxRateNegative, 900},
        {"x", Refusal::TaxRateUnreadable, 900},
        {"13.125", Refusal::TaxRateTooFine, 900},
        {"101", Refusal::TaxRateTooLarge, 900},
        {"13%", Refusal::None, 1300},
    };
    for (const auto& edit : edits) {
        EXPECT_EQ(list.setTaxRate(edit.text), edit.refusal) << edit.text;
        EXPECT_EQ(list.tax().rate, edit.rate) << edit.text;
    }
    list.setTaxBasis(PricesExcludeTax);
    EXPECT_EQ(list.taxSplit(), (TaxSplit{879251, 114303, 993554}));
    // Clearing keeps the tax; its undo brings the rows back under it.
    list.clear();
    EXPECT_EQ(list.taxSplit(), (TaxSplit{}));
    EXPECT_EQ(list.tax(), (TaxRule{PricesExcludeTax, 1300}));
    ASSERT_EQ(list.undo(), Refusal::None);
    EXPECT_EQ(list.taxSplit().withTax, 993554);
    // A change of tax is a change: it drops the undo step, unless refused.
    ASSERT_EQ(list.remove(0), Refusal::None);
    EXPECT_EQ(list.setTaxRate("abc"), Refusal::TaxRateUnreadable);
    EXPECT_TRUE(list.canUndo());
    list.setTaxBasis(None);
    EXPECT_FALSE(list.canUndo());
    // Two lists of the same rows differ in their tax.
    QuoteList other = twoRows();
    EXPECT_EQ(other, twoRows());
    other.setTaxBasis(PricesIncludeTax);
    EXPECT_NE(other, twoRows());
    EXPECT_EQ(other.setTax({PricesIncludeTax, 10001}), Refusal::TaxRateTooLarge);
    EXPECT_EQ(other.setTax({PricesIncludeTax, -1}), Refusal::TaxRateNegative);
    EXPECT_EQ(other.setTax({PricesIncludeTax, 600}), Refusal::None);
    EXPECT_EQ(other.tax(), (TaxRule{PricesIncludeTax, 600}));
}

TEST(TaxTexts, TheRateAsWritten) {
    const struct {
        std::int64_t rate;
        std::string text;
    } cases[] = {
        {1300, "13%"}, {650, "6.5%"}, {1, "0.01%"}, {0, "0%"}, {10000, "100%"}, {1310, "13.1%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(taxRateText(c.rate), c.text);
    }
}

// Every output carries the tax lines after the weight in tonnes: the rate and how the prices
// stand to it, the three amounts, then the capitals of the total with tax.
TEST(TaxLines, InEveryOutputWhereTaxIsUsed) {
    QuoteList list = twoRows();
    list.setTaxBasis(PricesIncludeTax);
    EXPECT_EQ(listAsTsv(list), "品名\t规格\t长度(m)\t数量\t重量(kg)\t单价(元/吨)\t金额(元)\n"
                               "中厚板\t10×2200×12000\t12\t1\t2072.40\t3850.00\t7978.74\n"
                               "工字钢\tI22b\t6\t1\t198.48\t4100.00\t813.77\n"
                               "合计\t\t\t\t2270.88\t\t8792.51\n"
                               "合计重量(吨)\t2.271\n"
                               "税率\t13%，单价含税\n"
                               "不含税金额(元)\t7780.98\n"
                               "税额(元)\t1011.53\n"
                               "价税合计(元)\t8792.51\n"
                               "金额大写\t捌仟柒佰玖拾贰元伍角壹分\n");
    list.setTaxBasis(PricesExcludeTax);
    ASSERT_EQ(list.setTaxRate("9"), Refusal::None);
    EXPECT_EQ(listAsCsv(list), "\xEF\xBB\xBF"
                               "品名,规格,长度(m),数量,重量(kg),单价(元/吨),金额(元)\r\n"
                               "中厚板,10×2200×12000,12,1,2072.40,3850.00,7978.74\r\n"
                               "工字钢,I22b,6,1,198.48,4100.00,813.77\r\n"
                               "合计,,,,2270.88,,8792.51\r\n"
                               "合计重量(吨),2.271\r\n"
                               "税率,9%，单价不含税\r\n"
                               "不含税金额(元),8792.51\r\n"
                               "税额(元),791.33\r\n"
                               "价税合计(元),9583.84\r\n"
                               "金额大写,玖仟伍佰捌拾叁元捌角肆分\r\n");
    const QuoteLayout printed = layOutPrintedList(list, std::chrono::year_month_day{});
    EXPECT_EQ(printed.totalsLines(), 7);
    EXPECT_EQ(printedLine(printed.totals[4]), "价税合计(元)：9583.84");

    const TotalTexts totals = totalTexts(list);
    EXPECT_EQ(totals.yuan, "8792.51") << "the sum of the rows";
    EXPECT_EQ(totals.withoutTax, "8792.51");
    EXPECT_EQ(totals.tax, "791.33");
    EXPECT_EQ(totals.withTax, "9583.84");
    EXPECT_EQ(totals.capitals, "玖仟伍佰捌拾叁元捌角肆分");
    EXPECT_EQ(totals.taxRate, "9%，单价不含税");
}

// Tax not used reads exactly as before, whatever the rate; a rate of 0 totals as before.
TEST(TaxLines, NoneWithoutTaxAndTheSameTotalsAtARateOfZero) {
    const QuoteList before = twoRows();
    QuoteList list = twoRows();
    ASSERT_EQ(list.setTaxRate("6"), Refusal::None);
    EXPECT_EQ(listAsTsv(list), listAsTsv(before));
    EXPECT_EQ(layOutList(list).totalsLines(), 3);
    const TotalTexts none = totalTexts(list);
    EXPECT_EQ(none.taxRate + none.withoutTax + none.tax + none.withTax, "");

    for (const TaxBasis basis : {PricesIncludeTax, PricesExcludeTax}) {
        list.setTaxBasis(basis);
        ASSERT_EQ(list.setTaxRate("0"), Refusal::None);
        const TotalTexts totals = totalTexts(list);
        EXPECT_EQ(totals.yuan, totalTexts(before).yuan);
        EXPECT_EQ(totals.capitals, totalTexts(before).capitals);
        EXPECT_EQ(totals.withoutTax, "8792.51");
        EXPECT_EQ(totals.tax, "0.00");
        EXPECT_EQ(totals.withTax, "8792.51");
    }
}

} // namespace
} // namespace steel::quote
