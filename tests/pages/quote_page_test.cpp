// The quote list as the salesperson builds it: 加入清单 on the calculating pages, then the list
// page's count and price boxes, its buttons, totals and the amount in capitals.
#include "pages/controls.h"
#include "pages/quote_book.h"
#include "pages/quote_page.h"
#include "pages/quote_pieces.h"
#include "quote/quote_texts.h"
#include "tests/quote/temp_folder.h"
#include "tests/support/headless_form.h"
#include "tests/support/user_story.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace steel {
namespace {

using namespace steel::testing;
namespace page = control::quotePage;

constexpr ControlName kAdd = control::addToQuote;

std::vector<std::string> rowShown(const HeadlessForm& form, int row) {
    std::vector<std::string> cells;
    for (std::size_t column = 0; column < quote::kColumnCount; ++column) {
        cells.push_back(form.itemText(page::list, row, int(column)));
    }
    return cells;
}

void run(HeadlessForm& form, const std::string& name, std::vector<Step> steps) {
    runStory(form, {name, std::move(steps)});
}

// The steps that open the list page.
std::vector<Step> openList() {
    return {clickTab(control::mainTabs, 12), clickTab(control::toolTabs, 2),
            expectFocus(page::count)};
}

// One piece per kind of page: the steps that show it, then the row it adds.
struct AddCase {
    std::string name;
    std::vector<Step> steps;
    std::array<std::string_view, 5> row; // product, size, length, count, weight
};

void PrintTo(const AddCase& c, std::ostream* out) {
    *out << c.name;
}

class AddFromPage : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddFromPage, AddsThePieceAsThePageShowsIt) {
    const AddCase& c = GetParam();
    HeadlessForm form;
    form.show();
    std::vector<Step> steps = c.steps;
    steps.push_back(clickButton(kAdd));
    run(form, c.name, steps);
    ASSERT_EQ(form.rowCount(page::list), 1);
    const std::vector<std::string> expected{std::string(c.row[0]),
                                            std::string(c.row[1]),
                                            std::string(c.row[2]),
                                            std::string(c.row[3]),
                                            std::string(c.row[4]),
                                            "未定价",
                                            ""};
    EXPECT_EQ(rowShown(form, 0), expected);
    EXPECT_EQ(form.tipOf(kAdd), std::string(kAddedPrefix) + std::string(c.row[0]) + " " +
                                    std::string(c.row[1]) + "，" + std::string(c.row[4]) + "kg");
    // The page shows the piece it added: the length evaluated, the weight of that length.
    const PieceSource* source = shownPieceSource(form);
    ASSERT_NE(source, nullptr);
    if (!source->pending.empty() && !source->length.empty()) {
        EXPECT_EQ(form.readText(source->length), c.row[2]);
    }
    if (source->kilogramsFrom[0].empty()) {
        EXPECT_EQ(form.readText(source->weight), c.row[4]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, AddFromPage,
    ::testing::Values(
        AddCase{"plate as the window opens: metres written in millimetres, kg/m² × m² in kg",
                {},
                {"中厚板", "10×2200×12000", "12", "1", "2072.40"}},
        AddCase{"plate of three pieces",
                {press(kTab), press(kTab), press(kTab), type(control::plate::count, "3")},
                {"中厚板", "10×2200×12000", "12", "3", "6217.20"}},
        AddCase{"plate whose length is a product, which the page counts by its leading number",
                {press(kTab), press(kTab), type(control::plate::length, "3*2"),
                 expect(control::plate::tonnes, "0.518")},
                {"中厚板", "10×2200×3000", "3", "1", "518.10"}},
        AddCase{"plate of 12 mm × 1.5 m × 6 m: the kilograms finer than the tonnes",
                {type(control::plate::thickness, "12"), press(kTab),
                 type(control::plate::width, "1.5"), press(kTab),
                 type(control::plate::length, "6 m"), expect(control::plate::tonnes, "0.848")},
                {"中厚板", "12×1500×6000", "6", "1", "847.80"}},
        AddCase{"round bar",
                {clickTab(control::mainTabs, 8), type("12"), press(kTab), type("6")},
                {"圆钢", "Φ12", "6", "1", "5.33"}},
        AddCase{"flat bar",
                {clickTab(control::mainTabs, 9), type("50"), press(kTab), type("5"), press(kTab),
                 type("6")},
                {"扁钢", "50×5", "6", "1", "11.78"}},
        AddCase{"round pipe",
                {clickTab(control::mainTabs, 6), type("89"), press(kTab), type("4"), press(kTab),
                 type("6")},
                {"圆管", "89×4", "6", "1", "50.30"}},
        AddCase{"I-beam from its table, the length an expression not yet evaluated",
                {clickTab(control::mainTabs, 1), clickRow(control::iBeam::table, 0),
                 clickField(control::iBeam::length), type("3*6"),
                 expect(control::iBeam::total, "33.78")},
                {"工字钢", "I10", "18", "1", "202.70"}},
        AddCase{"I-beam whose row was clicked after the length was typed as a product",
                {clickTab(control::mainTabs, 1), clickField(control::iBeam::length), type("6*10"),
                 clickRow(control::iBeam::table, 0), expect(control::iBeam::length, "60")},
                {"工字钢", "I10", "60", "1", "675.66"}},
        AddCase{"round bar whose length is a sum typed last",
                {clickTab(control::mainTabs, 8), type("12"), press(kTab), type("2+4")},
                {"圆钢", "Φ12", "6", "1", "5.33"}},
        AddCase{"chequer plate whose area is a product",
                {clickTab(control::plateTabs, 1), clickRow(control::chequer::table, 0),
                 clickField(control::chequer::area), type("2*3")},
                {"花纹钢板", "2.5", "", "1", "135.60"}}));

TEST(AddToQuote, RefusesAWeightThatIsNoPieceAndSaysWhy) {
    HeadlessForm form;
    form.show();
    // The round bar page before anything is typed shows a weight of zero.
    run(form, "round bar untouched", {clickTab(control::mainTabs, 8), clickButton(kAdd)});
    EXPECT_EQ(form.rowCount(page::list), 0);
    EXPECT_EQ(form.tipOf(kAdd), std::string(kNotAddedPrefix) +
                                    std::string(quote::refusalText(quote::Refusal::WeightZero)));
    // An I-beam with no row selected shows no weight at all.
    run(form, "I-beam without a row", {clickTab(control::mainTabs, 1), clickButton(kAdd)});
    EXPECT_EQ(form.rowCount(page::list), 0);
    EXPECT_TRUE(form.tipOf(kAdd).starts_with(kNotAddedPrefix));
}

// A plate whose tonnes are no number: what the page shows, then why nothing is added.
struct NoPieceCase {
    std::string_view thickness;
    std::string_view width;
    std::string_view tonnesShown;
    quote::Refusal refusal;
};

TEST(AddToQuote, RefusesAPlateOfInfiniteOrUndefinedWeight) {
    const NoPieceCase cases[] = {
        {"1e400", "2.2", "1.#INF", quote::Refusal::WeightInfinite},
        {"1e400", "0", "-1.#IND", quote::Refusal::WeightUndefined},
        {"-10", "2.2", "-2.072", quote::Refusal::WeightNegative},
    };
    for (const NoPieceCase& c : cases) {
        HeadlessForm form;
        form.show();
        run(form, std::string(c.thickness),
            {type(control::plate::thickness, c.thickness), press(kTab),
             type(control::plate::width, c.width), expect(control::plate::tonnes, c.tonnesShown),
             clickButton(kAdd)});
        EXPECT_EQ(form.rowCount(page::list), 0);
        EXPECT_EQ(form.tipOf(kAdd),
                  std::string(kNotAddedPrefix) + std::string(quote::refusalText(c.refusal)));
    }
}

TEST(AddToQuote, IsEnabledExactlyWhereAPageShowsAPiece) {
    HeadlessForm form;
    form.show();
    const struct {
        ControlName tabs;
        int page;
        bool enabled;
    } cases[] = {
        {control::mainTabs, 1, true},   {control::mainTabs, 5, true},
        {control::mainTabs, 12, false}, {control::toolTabs, 1, false},
        {control::toolTabs, 2, false},  {control::mainTabs, 13, false},
        {control::mainTabs, 0, true},   {control::plateTabs, 1, true},
        {control::mainTabs, 4, true},   {control::hBeamTabs, 1, true},
    };
    for (const auto& c : cases) {
        form.clickTab(c.tabs, c.page);
        EXPECT_EQ(form.isEnabled(kAdd), c.enabled) << c.tabs << " page " << c.page;
    }
    // A disabled button does nothing when clicked.
    form.clickTab(control::mainTabs, 13);
    form.clickControl(kAdd);
    EXPECT_EQ(form.rowCount(page::list), 0);
    EXPECT_EQ(form.tipOf(kAdd), "");
}

// Two plates of the default size, the list page opened.
void twoPlates(HeadlessForm& form) {
    form.show();
    run(form, "two plates",
        {clickButton(kAdd), press(kTab), press(kTab), press(kTab), type(control::plate::count, "2"),
         clickButton(kAdd)});
    run(form, "open the list", openList());
}

TEST(QuotePage, CountAndPriceOfTheSelectedRowWithTotalsAndCapitals) {
    HeadlessForm form;
    twoPlates(form);
    run(form, "price and count",
        {expect(page::totalKilograms, "6217.20"), expect(page::totalTonnes, "6.217"),
         expect(page::totalYuan, "0.00"), clickRow(page::list, 0), expect(page::count, "1"),
         expect(page::price, ""), press(kTab), press(kTab), type(page::price, "4000"),
         expect(page::totalYuan, "8289.60"), press(kShiftTab), type(page::count, "3"),
         expect(page::totalKilograms, "10362.00"), expect(page::totalYuan, "24868.80"),
         expect(page::totalCapitals, "贰万肆仟捌佰陆拾捌元捌角整")});
    EXPECT_EQ(rowShown(form, 0), (std::vector<std::string>{"中厚板", "10×2200×12000", "12", "3",
                                                           "6217.20", "4000.00", "24868.80"}));
    EXPECT_EQ(form.currentItem(page::list), 0);
    run(form, "the priced row shows its price again, the other none",
        {clickRow(page::list, 1), expect(page::price, ""), clickRow(page::list, 0),
         expect(page::price, "4000.00"), expect(page::count, "3")});
}

TEST(QuotePage, ARefusedEditChangesNothingAndSaysWhy) {
    HeadlessForm form;
    twoPlates(form);
    // Every key applies: "1" counts one piece, "1.5" is refused and that count stays.
    run(form, "a count of 1.5",
        {clickRow(page::list, 1), press(kTab), type(page::count, "1.5"),
         expect(page::note, quote::refusalText(quote::Refusal::CountNotWhole)),
         expect(page::totalKilograms, "4144.80")});
    run(form, "no row selected",
        {clickRow(page::list, 7), press(kTab), press(kTab), type(page::price, "5"),
         expect(page::note, quote::refusalText(quote::Refusal::NoSuchRow)),
         expect(page::totalYuan, "0.00")});
}

// A price typed key by key as the trade writes it ends at that price; a text that is no price
// leaves the row at its last price, marks the box and saves nothing.
TEST(QuotePage, APriceAsTheTradeWritesItAndOneThatIsNone) {
    HeadlessForm form;
    twoPlates(form);
    run(form, "4,100 typed key by key",
        {clickRow(page::list, 0), press(kTab), press(kTab), type(page::price, "¥4,100"),
         expect(page::note, ""), expect(page::totalYuan, "8496.84")});
    EXPECT_EQ(form.itemText(page::list, 0, 5), "4100.00");
    EXPECT_FALSE(form.isMarkedRefused(page::price));
    run(form, "a word after the price",
        {type(page::price, "4100元"),
         expect(page::note, quote::refusalText(quote::Refusal::PriceUnreadable)),
         expect(page::totalYuan, "8496.84")});
    EXPECT_EQ(form.itemText(page::list, 0, 5), "4100.00");
    EXPECT_TRUE(form.isMarkedRefused(page::price));
    run(form, "another row clicked", {clickRow(page::list, 1)});
    EXPECT_FALSE(form.isMarkedRefused(page::price));
}

TEST(QuotePage, PriceForAllRows) {
    HeadlessForm form;
    twoPlates(form);
    run(form, "one price",
        {press(kTab), press(kTab), type(page::priceForAll, "3850"),
         clickButton(page::applyToAllButton), expect(page::totalYuan, "23936.22"),
         expect(page::note, "")});
    EXPECT_EQ(form.itemText(page::list, 1, 5), "3850.00");
    run(form, "a negative price",
        {press(kTab), press(kTab), press(kTab), press(kTab), press(kTab),
         type(page::priceForAll, "-1"), clickButton(page::applyToAllButton),
         expect(page::note, quote::refusalText(quote::Refusal::PriceNegative)),
         expect(page::totalYuan, "23936.22")});
}

TEST(QuotePage, DeleteClearAndOneStepOfUndo) {
    HeadlessForm form;
    twoPlates(form);
    EXPECT_FALSE(form.isEnabled(page::undoButton));
    run(form, "delete the first row",
        {clickRow(page::list, 0), clickButton(page::deleteButton),
         expect(page::totalKilograms, "4144.80"), expect(page::count, "")});
    EXPECT_EQ(form.rowCount(page::list), 1);
    EXPECT_TRUE(form.isEnabled(page::undoButton));
    run(form, "undo", {clickButton(page::undoButton), expect(page::totalKilograms, "6217.20")});
    EXPECT_EQ(form.itemText(page::list, 0, 3), "1");
    EXPECT_FALSE(form.isEnabled(page::undoButton));
    run(form, "clear, undo",
        {clickButton(page::clearButton), expect(page::totalKilograms, "0.00"),
         clickButton(page::undoButton), expect(page::totalKilograms, "6217.20")});
    EXPECT_EQ(form.rowCount(page::list), 2);
    run(form, "delete with no row selected",
        {clickRow(page::list, -1), clickButton(page::deleteButton),
         expect(page::note, quote::refusalText(quote::Refusal::NoSuchRow))});
    EXPECT_EQ(form.rowCount(page::list), 2);
}

// Clearing or deleting leaves no row selected and the count and price boxes empty; emptying
// them is no edit of a row that is gone.
TEST(QuotePage, ClearingOrDeletingWithTheFocusInABoxSaysNothingOfAMissingRow) {
    for (const ControlName button : {page::clearButton, page::deleteButton}) {
        HeadlessForm form;
        twoPlates(form);
        run(form, "price typed, then the button",
            {clickRow(page::list, 0), press(kTab), press(kTab), type(page::price, "4000"),
             clickButton(button), expect(page::note, ""), expect(page::price, ""),
             expect(page::count, "")});
    }
}

TEST(QuotePage, CopyExportAndPrintTheWholeList) {
    HeadlessForm form;
    twoPlates(form);
    run(form, "copy, export, print",
        {clickButton(page::copyButton), clickButton(page::exportButton),
         clickButton(page::printButton)});
    const quote::QuoteList& list = form.quoteBook()->list();
    ASSERT_EQ(form.recordedClipboard().texts.size(), 1u);
    EXPECT_EQ(form.recordedClipboard().texts[0], quote::listAsTsv(list));
    EXPECT_NE(form.recordedClipboard().texts[0].find("中厚板\t10×2200×12000\t12\t2\t4144.80"),
              std::string::npos);
    ASSERT_EQ(form.exportedFiles().size(), 1u);
    EXPECT_EQ(form.exportedFiles()[0].suggestedName, "报价单-2026-12-13.csv");
    EXPECT_EQ(form.exportedFiles()[0].bytes, quote::listAsCsv(list));
    EXPECT_EQ(form.printPreviews(), 1);
}

// Every action says on the strip what it did, until the user's next action; the list's tab
// counts its rows and the totals count the rows still without a price.
TEST(QuotePage, TheStripSaysWhatWasAddedUntilTheNextAction) {
    HeadlessForm form;
    form.show();
    EXPECT_EQ(form.labelText(control::statusNote), "");
    EXPECT_EQ(form.tabTitle(control::toolTabs, 2), "报价清单");
    run(form, "a plate added", {clickButton(kAdd)});
    EXPECT_EQ(form.labelText(control::statusNote), "已加入清单：中厚板 10×2200×12000，2072.40kg");
    run(form, "the next key", {type(control::plate::thickness, "2")});
    EXPECT_EQ(form.labelText(control::statusNote), "");
    run(form, "a piece no page can weigh",
        {backspace(), type("0"), expect(control::plate::thickness, "0"), clickButton(kAdd)});
    EXPECT_TRUE(form.labelText(control::statusNote).starts_with(kNotAddedPrefix));
}

TEST(QuotePage, TheListSaysWhatEachButtonDidAndTheTabCountsTheRows) {
    HeadlessForm form;
    form.show();
    run(form, "one more plate", {clickButton(kAdd)});
    twoPlates(form);
    EXPECT_EQ(form.tabTitle(control::toolTabs, 2), "报价清单 (3)");
    EXPECT_EQ(form.labelText(page::unpriced), "3 行未定价");
    EXPECT_EQ(form.itemText(page::list, 0, 5), "未定价");
    EXPECT_EQ(form.itemText(page::list, 0, 6), "");
    run(form, "copied", {clickButton(page::copyButton)});
    EXPECT_EQ(form.labelText(control::statusNote), "已复制 3 行到剪贴板");
    run(form, "exported", {clickButton(page::exportButton)});
    EXPECT_EQ(form.labelText(control::statusNote), "已导出 3 行：报价单-2026-12-13.csv");
    run(form, "priced",
        {press(kTab), press(kTab), type(page::priceForAll, "4100"),
         clickButton(page::applyToAllButton)});
    EXPECT_EQ(form.labelText(control::statusNote), "已为 3 行定价 4100.00 元/吨");
    EXPECT_EQ(form.labelText(page::unpriced), "");
    run(form, "a row deleted", {clickRow(page::list, 0), clickButton(page::deleteButton)});
    EXPECT_EQ(form.labelText(control::statusNote), "");
    EXPECT_EQ(form.tabTitle(control::toolTabs, 2), "报价清单 (2)");
    run(form, "cleared", {clickButton(page::clearButton)});
    EXPECT_EQ(form.tabTitle(control::toolTabs, 2), "报价清单");
}

// A cancelled dialog says nothing; a file that could not be written says so on the strip and
// in the page's note.
TEST(QuotePage, AnExportCancelledSaysNothingAndOneThatFailedSaysSo) {
    HeadlessForm form;
    twoPlates(form);
    form.setExportOutcome(Exported::Outcome::Cancelled);
    run(form, "cancelled", {clickButton(page::exportButton), expect(page::note, "")});
    EXPECT_EQ(form.labelText(control::statusNote), "");
    form.setExportOutcome(Exported::Outcome::Failed);
    run(form, "failed", {clickButton(page::exportButton), expect(page::note, kExportFailed)});
    EXPECT_EQ(form.labelText(control::statusNote), kExportFailed);
}

TEST(QuotePage, TheExportedFileIsNamedByTheDayItIsExportedOn) {
    using namespace std::chrono;
    const struct {
        year_month_day day;
        std::string name;
    } cases[] = {
        {2026y / December / 13d, "报价单-2026-12-13.csv"},
        {2027y / January / 1d, "报价单-2027-01-01.csv"},
        {2028y / February / 29d, "报价单-2028-02-29.csv"},
        {999y / May / 9d, "报价单-0999-05-09.csv"},
        {10000y / October / 31d, "报价单-10000-10-31.csv"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exportFileName(c.day), c.name);
        HeadlessForm form;
        form.setToday(c.day);
        twoPlates(form);
        run(form, "export", {clickButton(page::exportButton)});
        ASSERT_EQ(form.exportedFiles().size(), 1u);
        EXPECT_EQ(form.exportedFiles()[0].suggestedName, c.name);
    }
}

TEST(QuotePage, EnteringThePageFocusesTheCountAndTabStepsThroughItsBoxes) {
    HeadlessForm form;
    form.show();
    run(form, "focus cycle",
        {clickTab(control::mainTabs, 12), clickTab(control::toolTabs, 2), expectFocus(page::count),
         press(kTab), expectFocus(page::price), press(kTab), expectFocus(page::priceForAll),
         press(kTab), expectFocus(page::taxRate), press(kTab), expectFocus(page::list), press(kTab),
         expectFocus(page::count)});
}

TEST(QuoteBook, SavesEveryChangeAndReadsItBackInTheNextLifetime) {
    const quote::TempFolder folder;
    const auto now = std::chrono::system_clock::now();
    {
        QuoteBook book(folder.path(), now);
        ASSERT_FALSE(book.readOnly());
        ASSERT_EQ(book.list().add({"工字钢", "I22b", "6", "", "198.48", "4100"}),
                  quote::Refusal::None);
        book.save();
        EXPECT_EQ(book.note(), "");
        // A second copy while the first is open: read-only, said so, and nothing saved.
        QuoteBook second(folder.path(), now);
        EXPECT_TRUE(second.readOnly());
        EXPECT_FALSE(second.note().empty());
        second.list().clear();
        second.save();
        EXPECT_FALSE(second.note().empty());
    }
    QuoteBook again(folder.path(), now);
    ASSERT_EQ(again.list().size(), 1u);
    EXPECT_EQ(again.list().rows()[0].size, "I22b");
    EXPECT_EQ(again.list().totalAmount(), 81377); // 198.48 kg at 4100 yuan per tonne, in fen
}

TEST(QuoteBook, WithoutAFolderTheListLivesInMemory) {
    QuoteBook book(std::filesystem::path(), std::chrono::system_clock::now());
    EXPECT_FALSE(book.readOnly());
    book.list().add({"圆钢", "Φ20", "6", "", "14.80", ""});
    book.save();
    EXPECT_EQ(book.note(), "");
    EXPECT_EQ(book.list().size(), 1u);
}

} // namespace
} // namespace steel
