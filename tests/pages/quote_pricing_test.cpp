// 报价清单's pricing: the selected row's unit in its choice and in the price's caption, and the
// list's tax (the choice of how the prices stand to it, the rate, the three amounts).
#include "pages/controls.h"
#include "pages/quote_book.h"
#include "pages/quote_page.h"
#include "pages/quote_pricing.h"
#include "quote/quote_file.h"
#include "quote/quote_texts.h"
#include "tests/support/headless_form.h"
#include "tests/support/user_story.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace steel {
namespace {

using namespace steel::testing;
namespace page = control::quotePage;

constexpr int kPerTonne = 0; // the unit choice's items
constexpr int kPerPiece = 1;
constexpr int kPerMetre = 2;
constexpr int kNoTax = 0; // the tax choice's items
constexpr int kPricesIncludeTax = 1;
constexpr int kPricesExcludeTax = 2;

void run(HeadlessForm& form, const std::string& name, std::vector<Step> steps) {
    runStory(form, {name, std::move(steps)});
}

// A plate of two pieces (4144.80 kg, 12 m) priced at 4000, 10 m² of chequer plate (344.00 kg,
// no length) unpriced, the list page open with the plate's row selected.
void plateAndChequerPlate(HeadlessForm& form) {
    form.show();
    run(form, "two pieces",
        {press(kTab), press(kTab), press(kTab), type(control::plate::count, "2"),
         clickButton(control::addToQuote), clickTab(control::plateTabs, 1),
         clickRow(control::chequer::table, 3), press(kTab), type(control::chequer::area, "10"),
         clickButton(control::addToQuote), clickTab(control::mainTabs, 12),
         clickTab(control::toolTabs, 2), clickRow(page::list, 0), press(kTab), press(kTab),
         type(page::price, "4000"), expect(page::totalYuan, "16579.20")});
}

TEST(QuotePricing, TheChoicesOfferTheUnitsAndTheWaysOfTax) {
    HeadlessForm form;
    plateAndChequerPlate(form);
    EXPECT_EQ(form.choicesOf(page::unit), (std::vector<std::string>{"元/吨", "元/支", "元/米"}));
    EXPECT_EQ(form.choicesOf(page::taxBasis),
              (std::vector<std::string>{"不计税", "单价含税", "单价不含税"}));
    EXPECT_EQ(form.chosenItem(page::unit), kPerTonne);
    EXPECT_EQ(form.chosenItem(page::taxBasis), kNoTax);
    EXPECT_EQ(form.readText(page::taxRate), "13");
    EXPECT_EQ(form.labelText(page::priceLabel), "单价(元/吨):");
    run(form, "no row selected", {clickRow(page::list, 9)});
    EXPECT_EQ(form.chosenItem(page::unit), -1);
}

// Choosing a unit prices the selected row in it at once; the list names every price's unit
// while one row is not priced per tonne, and the caption names the selected row's.
TEST(QuotePricing, TheSelectedRowPricedPerPiecePerMetreAndPerTonneAgain) {
    HeadlessForm form;
    plateAndChequerPlate(form);
    const struct {
        int unit;
        std::string price;  // the row's cell
        std::string amount; // the row's and the list's
        std::string caption;
    } cases[] = {
        {kPerPiece, "4000.00/支", "8000.00", "单价(元/支):"},  // 2 pieces
        {kPerMetre, "4000.00/米", "96000.00", "单价(元/米):"}, // 2 × 12 m
        {kPerTonne, "4000.00", "16579.20", "单价(元/吨):"},    // 4.1448 t
    };
    for (const auto& c : cases) {
        run(form, "unit " + std::to_string(c.unit),
            {choose(page::unit, c.unit), expect(page::note, ""),
             expect(page::totalYuan, c.amount)});
        EXPECT_EQ(form.itemText(page::list, 0, 5), c.price);
        EXPECT_EQ(form.itemText(page::list, 0, 6), c.amount);
        EXPECT_EQ(form.chosenItem(page::unit), c.unit);
        EXPECT_EQ(form.labelText(page::priceLabel), c.caption);
        EXPECT_EQ(form.currentItem(page::list), 0) << "the row stays selected";
    }
    run(form, "per piece, then the count typed",
        {choose(page::unit, kPerPiece), clickField(page::count), backspace(),
         type(page::count, "3"), expect(page::totalYuan, "12000.00")});
    EXPECT_EQ(form.itemText(page::list, 1, 5), "未定价");
    run(form, "the other row's unit", {clickRow(page::list, 1)});
    EXPECT_EQ(form.chosenItem(page::unit), kPerTonne);
    EXPECT_EQ(form.labelText(page::priceLabel), "单价(元/吨):");
}

// A unit the row cannot be priced in is refused: the note says why, the choice shows the
// row's unit again and nothing changes.
TEST(QuotePricing, AUnitTheRowCannotBePricedInIsRefused) {
    HeadlessForm form;
    plateAndChequerPlate(form);
    run(form, "the chequer plate per metre",
        {clickRow(page::list, 1), choose(page::unit, kPerMetre),
         expect(page::note, quote::refusalText(quote::Refusal::LengthMissing))});
    EXPECT_EQ(form.chosenItem(page::unit), kPerTonne);
    EXPECT_EQ(form.quoteBook()->list().rows()[1].unit, quote::PriceUnit::PerTonne);
    run(form, "no row to price",
        {clickRow(page::list, 7), choose(page::unit, kPerPiece),
         expect(page::note, quote::refusalText(quote::Refusal::NoSuchRow))});
    EXPECT_EQ(form.chosenItem(page::unit), -1);
    EXPECT_TRUE(form.quoteBook()->list().allPerTonne());
}

// The three amounts of the tax follow the choice and the rate as typed; the capitals are of
// the total with tax. Without tax the boxes are empty and every total is as before.
TEST(QuotePricing, TaxTakenOutOrAddedAtTheRateTyped) {
    HeadlessForm form;
    plateAndChequerPlate(form);
    const std::string capitalsWithoutTax = form.readText(page::totalCapitals);
    run(form, "prices include tax",
        {choose(page::taxBasis, kPricesIncludeTax), expect(page::totalYuan, "16579.20"),
         expect(page::totalWithoutTax, "14671.86"), expect(page::totalTax, "1907.34"),
         expect(page::totalWithTax, "16579.20"), expect(page::totalCapitals, capitalsWithoutTax)});
    run(form, "at 9 %",
        {clickField(page::taxRate), backspace(), backspace(), type(page::taxRate, "9"),
         expect(page::totalWithoutTax, "15210.28"), expect(page::totalTax, "1368.92")});
    run(form, "prices exclude tax",
        {choose(page::taxBasis, kPricesExcludeTax), expect(page::totalYuan, "16579.20"),
         expect(page::totalWithoutTax, "16579.20"), expect(page::totalTax, "1492.13"),
         expect(page::totalWithTax, "18071.33"),
         expect(page::totalCapitals, "壹万捌仟零柒拾壹元叁角叁分")});
    run(form, "a rate that is none",
        {clickField(page::taxRate), type(page::taxRate, "x"),
         expect(page::note, quote::refusalText(quote::Refusal::TaxRateUnreadable)),
         expect(page::totalTax, "1492.13")});
    EXPECT_TRUE(form.isMarkedRefused(page::taxRate));
    run(form, "no tax",
        {choose(page::taxBasis, kNoTax), expect(page::totalWithoutTax, ""),
         expect(page::totalTax, ""), expect(page::totalWithTax, ""),
         expect(page::totalYuan, "16579.20"), expect(page::totalCapitals, capitalsWithoutTax)});
    EXPECT_EQ(form.quoteBook()->list().tax().rate, 900);
    run(form, "the page opened again shows the rate kept",
        {clickTab(control::toolTabs, 0), clickTab(control::toolTabs, 2),
         expect(page::taxRate, "9")});
    EXPECT_FALSE(form.isMarkedRefused(page::taxRate));
}

TEST(QuotePricing, PriceForAllRowsSaysTheUnitsItPricedIn) {
    HeadlessForm form;
    plateAndChequerPlate(form);
    run(form, "per piece, then one price for all",
        {choose(page::unit, kPerPiece), clickField(page::priceForAll),
         type(page::priceForAll, "100"), clickButton(page::applyToAllButton),
         expect(page::totalYuan, "234.40")}); // 2 pieces at 100, 0.344 t at 100 per tonne
    EXPECT_EQ(form.labelText(control::statusNote), "已为 2 行定价 100.00 元/支、元/吨");
}

// What the page sets is what the saved file keeps.
TEST(QuotePricing, UnitsAndTaxAreSavedWithTheList) {
    HeadlessForm form;
    plateAndChequerPlate(form);
    run(form, "per metre, tax added",
        {choose(page::unit, kPerMetre), choose(page::taxBasis, kPricesExcludeTax)});
    const quote::QuoteList& list = form.quoteBook()->list();
    const quote::FileReading reading = quote::readQuoteFile(quote::writeQuoteFile(list));
    ASSERT_EQ(reading.problem, quote::FileProblem::None);
    EXPECT_EQ(reading.list, list);
    EXPECT_EQ(reading.list.rows()[0].unit, quote::PriceUnit::PerMetre);
    EXPECT_EQ(reading.list.tax(), (quote::TaxRule{quote::TaxBasis::PricesExcludeTax, 1300}));
    EXPECT_EQ(reading.list.taxSplit().withTax, 10'848'000); // 96000.00 and 13 % of it
}

TEST(QuotePricing, TheCaptionNamesTheUnit) {
    EXPECT_EQ(priceCaption(quote::PriceUnit::PerTonne), "单价(元/吨):");
    EXPECT_EQ(priceCaption(quote::PriceUnit::PerPiece), "单价(元/支):");
    EXPECT_EQ(priceCaption(quote::PriceUnit::PerMetre), "单价(元/米):");
    EXPECT_EQ(taxBasisOfItem(1), quote::TaxBasis::PricesIncludeTax);
    EXPECT_EQ(taxBasisOfItem(2), quote::TaxBasis::PricesExcludeTax);
    EXPECT_EQ(taxBasisOfItem(-1), quote::TaxBasis::None);
    EXPECT_EQ(taxBasisOfItem(3), quote::TaxBasis::None);
}

} // namespace
} // namespace steel
