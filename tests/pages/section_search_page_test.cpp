// "型钢查询" on the headless form: what a query finds and shows, the selected row's details, the
// piece it weighs and adds, and the drawing made from the row's geometry.
#include "pages/controls.h"
#include "pages/quote_page.h"
#include "pages/section_figure.h"
#include "pages/section_search_page.h"
#include "tests/support/headless_form.h"
#include "tests/support/user_story.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace steel {
namespace {

using namespace steel::testing;
namespace page = control::sectionSearch;

HeadlessForm& openPage(HeadlessForm& form) {
    form.show();
    form.clickTab(control::mainTabs, 12);
    form.clickTab(control::toolTabs, 3);
    return form;
}

std::vector<std::string> column(const HeadlessForm& form, ControlName list, int c) {
    std::vector<std::string> cells;
    for (int row = 0; row < form.rowCount(list); ++row) {
        cells.push_back(form.itemText(list, row, c));
    }
    return cells;
}

// The property row of that name: its value, unit and source.
std::vector<std::string> property(const HeadlessForm& form, std::string_view name) {
    const RowTable& rows = form.rowsOf(page::properties);
    for (const auto& row : rows.rows) {
        if (row[0] == name) {
            return {row[1], row[2], row[3]};
        }
    }
    return {};
}

TEST(SectionSearchPage, OpensOnEveryCurrentRowWithTheFirstShown) {
    HeadlessForm form;
    openPage(form);
    EXPECT_EQ(form.focusedControl(), page::query);
    std::size_t currentRows = 0;
    for (const shapes::StandardTable& table : shapes::standardTables()) {
        currentRows += table.rows.size();
    }
    EXPECT_EQ(form.rowCount(page::results), int(currentRows));
    EXPECT_EQ(form.currentItem(page::results), 0);
    EXPECT_EQ(form.itemText(page::results, 0, 4), "GB/T 706-2016");
    EXPECT_EQ(form.readText(page::model), form.itemText(page::results, 0, 0) + " (GB/T 706-2016)");
    EXPECT_EQ(form.readText(page::weight), "11.3"); // I10
    EXPECT_EQ(form.readText(page::total), "0.00");  // no length yet
    EXPECT_FALSE(form.figureOf(page::drawing).empty());
}

struct FoundCase {
    std::string_view query;
    std::vector<std::string> designations; // the first rows found, in order
    std::string_view model;                // of the first row
    std::string_view product;
};

TEST(SectionSearchPage, FindsEachSpellingAndShowsTheFirstRow) {
    const FoundCase cases[] = {
        {"I20a", {"I20a"}, "I20a (GB/T 706-2016)", "工字钢"},
        {"工20A", {"I20a"}, "I20a (GB/T 706-2016)", "工字钢"},
        {"[20b", {"[20b"}, "[20b (GB/T 706-2016)", "槽钢"},
        {"L50*5", {"∠50×5"}, "∠50×5 (GB/T 706-2016)", "等边角钢"},
        {"∠10/6.3×8", {"∠100×63×8"}, "∠100×63×8 (GB/T 706-2016)", "不等边角钢"},
        {"HN400×200", {"HN400×200", "HN400×200"}, "HN396×199×7×11 (GB/T 11263-2017)", "H型钢"},
    };
    for (const FoundCase& c : cases) {
        SCOPED_TRACE(std::string(c.query));
        HeadlessForm form;
        openPage(form);
        form.typeText(c.query);
        const std::vector<std::string> found = column(form, page::results, 0);
        ASSERT_GE(found.size(), c.designations.size());
        EXPECT_EQ(std::vector(found.begin(), found.begin() + std::ptrdiff_t(c.designations.size())),
                  c.designations);
        EXPECT_EQ(form.readText(page::model), c.model);
        EXPECT_EQ(shownSectionProduct(form), c.product);
        EXPECT_EQ(form.labelText(control::statusNote), "");
    }
}

TEST(SectionSearchPage, AChosenRowShowsItsPropertiesAndWeighsItsLength) {
    HeadlessForm form;
    openPage(form);
    form.typeText("HN400×200");
    form.clickRow(page::results, 1);
    EXPECT_EQ(form.readText(page::model), "HN400×200×8×13 (GB/T 11263-2017)");
    EXPECT_EQ(form.readText(page::weight),
              "65.4"); // the standard's figure, not the handbook's 66.0
    EXPECT_EQ(property(form, "H"), (std::vector<std::string>{"400", "mm", "标准"}));
    EXPECT_EQ(property(form, "理论重量"), (std::vector<std::string>{"65.4", "kg/m", "标准"}));
    EXPECT_EQ(property(form, "面积×0.785").at(2), "几何");
    form.clickField(page::length);
    form.typeText("3*6");
    EXPECT_EQ(form.readText(page::total), "196.20"); // 65.4 × 3, the expression's leading number
    form.pressTab();                                 // leaving the length evaluates it
    EXPECT_EQ(form.readText(page::length), "18");
    EXPECT_EQ(form.readText(page::total), "1177.20");
}

TEST(SectionSearchPage, KeysMoveTheSelectionAndTheDetailsFollow) {
    HeadlessForm form;
    openPage(form);
    form.typeText("HN400×200");
    form.pressTab(); // to the results
    EXPECT_EQ(form.focusedControl(), page::results);
    form.pressArrow(page::results, 1);
    EXPECT_EQ(form.currentItem(page::results), 1);
    EXPECT_EQ(form.readText(page::model), "HN400×200×8×13 (GB/T 11263-2017)");
}

TEST(SectionSearchPage, AQueryThatFindsNothingSaysSoAndShowsNothing) {
    HeadlessForm form;
    openPage(form);
    form.typeText("I99z");
    EXPECT_EQ(form.rowCount(page::results), 0);
    EXPECT_EQ(form.currentItem(page::results), -1);
    EXPECT_EQ(form.readText(page::model), "");
    EXPECT_EQ(form.readText(page::weight), "");
    EXPECT_EQ(form.rowsOf(page::properties).rowCount(), 0);
    // Said on the page where the drawing would be, never on the strip while typing.
    const Figure& figure = form.figureOf(page::drawing);
    EXPECT_TRUE(figure.lines.empty());
    ASSERT_EQ(figure.texts.size(), 2u);
    EXPECT_EQ(figure.texts[0].text, kNothingFound);
    EXPECT_EQ(figure.texts[1].text, "I99z");
    EXPECT_EQ(form.labelText(control::statusNote), "");
}

TEST(SectionSearchPage, AHandbookRowIsMarkedAndNamedByItsPage) {
    HeadlessForm form;
    openPage(form);
    form.typeText("轻轨12");
    ASSERT_GE(form.rowCount(page::results), 1);
    EXPECT_EQ(form.itemText(page::results, 0, 4), kHandbookMark);
    EXPECT_EQ(property(form, "理论重量").at(2), kHandbookMark);
    EXPECT_EQ(shownSectionProduct(form), "钢轨");
    const Figure& figure = form.figureOf(page::drawing);
    EXPECT_TRUE(figure.lines.empty());
    EXPECT_FALSE(figure.texts.empty());
}

TEST(SectionSearchPage, AddsTheChosenRowWithItsStandard) {
    HeadlessForm form;
    openPage(form);
    form.typeText("HN400×200");
    form.clickRow(page::results, 1);
    form.clickField(page::length);
    form.typeText("3*6");
    form.clickControl(control::addToQuote);
    ASSERT_EQ(form.rowCount(control::quotePage::list), 1);
    EXPECT_EQ(form.itemText(control::quotePage::list, 0, 0), "H型钢");
    EXPECT_EQ(form.itemText(control::quotePage::list, 0, 1), "HN400×200×8×13 (GB/T 11263-2017)");
    EXPECT_EQ(form.itemText(control::quotePage::list, 0, 2), "18");
    EXPECT_EQ(form.itemText(control::quotePage::list, 0, 4), "1177.20");
}

TEST(SectionSearchPage, CopiesThePropertiesAsTabSeparatedLines) {
    HeadlessForm form;
    openPage(form);
    form.typeText("I20a");
    form.clickControl(page::copyButton);
    const std::vector<std::string>& copied = form.recordedClipboard().texts;
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_TRUE(
        copied[0].starts_with("I20a (GB/T 706-2016)\r\nh\t200\tmm\t标准\r\nb\t100\tmm\t标准\r\n"))
        << copied[0];
    const int rows = form.rowsOf(page::properties).rowCount();
    EXPECT_EQ(form.labelText(control::statusNote), std::string(kPropertiesCopiedBefore) +
                                                       std::to_string(rows) +
                                                       std::string(kPropertiesCopiedAfter));
}

TEST(SectionFigure, DrawsTheOutlineToScaleWithItsSizeMarked) {
    const Figure figure = sectionFigure(shapes::Family::IBeam,
                                        {.h = 200, .b = 100, .d = 7, .t = 11.4, .r = 9, .r1 = 4.5});
    ASSERT_FALSE(figure.empty());
    EXPECT_FALSE(figure.arcs.empty()); // the fillets
    // The view holds the whole section and its marks to the left and below.
    EXPECT_LT(figure.left, 0);
    EXPECT_LT(figure.bottom, 0);
    EXPECT_GT(figure.left + figure.width, 100);
    EXPECT_GT(figure.bottom + figure.height, 200);
    std::vector<std::string> texts;
    for (const FigureText& text : figure.texts) {
        texts.push_back(text.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"100", "200"}));
    EXPECT_TRUE(figure.texts[1].vertical);
    EXPECT_TRUE(sectionFigure(shapes::Family::IBeam, {.h = 200, .b = 100}).empty());
}

} // namespace
} // namespace steel
