// Lists of the rows page logic provides, in the native window under Wine: they show the rows
// they were handed, also those handed before their page was built, and read them back; being
// handed rows raises nothing; a click and a key that move the selection raise a row's click
// with the new row selected.
#include "tests/win32/window_driver.h"

#include "pages/controls.h"
#include "pages/form_definition.h"
#include "pages/row_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace steel {
namespace {

using namespace testing;
namespace search = control::sectionSearch;

// I-beams by name with their weight per metre: `count` rows of two columns.
RowTable beamRows(int count) {
    RowTable rows;
    rows.columns = {{"型号", 80, Align::Left}, {"单重kg/m", 70, Align::Centre}};
    for (int row = 0; row < count; ++row) {
        rows.rows.push_back({"I" + std::to_string(10 + 2 * row), std::to_string(11 + 3 * row)});
    }
    return rows;
}

struct Raised {
    std::string control;
    Event event;
    int selectedRow; // the control's current row as the event is raised
};

// The window with its events recorded in place of page logic, on the page of the search.
class Win32ProvidedRows : public ::testing::Test {
  protected:
    Win32ProvidedRows()
        : window([this](FormInterface& form, ControlName control, Event event) {
              raised.push_back({std::string(control), event, form.currentItem(control)});
          }) {}

    void showSearchPage() {
        const PageRef tools = pageOf(control::toolTabs);
        window.clickTab(tools.tabControl, tools.page);
        window.clickTab(control::toolTabs, 3);
        ASSERT_TRUE(IsWindowVisible(window.control(search::results)));
    }

    std::vector<Raised> raisedBy(std::string_view control) const {
        std::vector<Raised> found;
        for (const Raised& event : raised) {
            if (event.control == control) {
                found.push_back(event);
            }
        }
        return found;
    }

    // The cell as the view draws it: the text the view asks the window for.
    std::string shownCell(int row, int column) {
        wchar_t cell[64]{};
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = cell;
        item.cchTextMax = 64;
        SendMessageW(window.control(search::results), LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        return win32::toUtf8(cell);
    }

    int shownColumns() {
        const HWND header = reinterpret_cast<HWND>(
            SendMessageW(window.control(search::results), LVM_GETHEADER, 0, 0));
        return static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    }

    std::vector<Raised> raised;
    Win32Driver window;
};

TEST_F(Win32ProvidedRows, ShownRowsAreReadBackAndBeingHandedThemRaisesNothing) {
    window.form.showRows(search::results, beamRows(3), 1); // before the page is built
    ASSERT_TRUE(window.start());
    showSearchPage();
    EXPECT_EQ(window.form.rowCount(search::results), 3);
    EXPECT_EQ(window.form.currentItem(search::results), 1);
    EXPECT_EQ(window.form.itemText(search::results, 2, 0), "I14");
    EXPECT_EQ(window.form.itemText(search::results, 3, 0), "");
    EXPECT_EQ(window.form.itemText(search::results, -1, 0), "");
    EXPECT_EQ(shownCell(2, 1), "17");
    EXPECT_EQ(shownColumns(), 2);
    EXPECT_EQ(SendMessageW(window.control(search::results), LVM_GETCOLUMNWIDTH, 0, 0), 80);

    raised.clear();
    RowTable more = beamRows(40);
    more.columns.push_back({"标准", 90, Align::Left});
    for (auto& row : more.rows) {
        row.push_back("GB/T 706");
    }
    window.form.showRows(search::results, more, 35);
    window.pump();
    EXPECT_EQ(window.form.rowCount(search::results), 40);
    EXPECT_EQ(window.form.currentItem(search::results), 35);
    EXPECT_EQ(shownColumns(), 3);
    EXPECT_EQ(shownCell(35, 2), "GB/T 706");
    const HWND list = window.control(search::results);
    const auto top = static_cast<int>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0));
    const auto perPage = static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
    EXPECT_TRUE(top <= 35 && 35 < top + perPage) << "the selected row is scrolled into view";

    window.form.showRows(search::results, RowTable{}, -1);
    window.pump();
    EXPECT_EQ(window.form.rowCount(search::results), 0);
    EXPECT_EQ(window.form.currentItem(search::results), -1);
    EXPECT_EQ(window.form.itemText(search::results, 0, 0), "");
    EXPECT_EQ(raised.size(), 0u);
}

TEST_F(Win32ProvidedRows, AClickAndAKeyDownRaiseARowClickWithTheNewRowSelected) {
    ASSERT_TRUE(window.start());
    showSearchPage();
    window.form.showRows(search::results, beamRows(5), -1);
    raised.clear();

    window.clickRow(search::results, 2);
    std::vector<Raised> events = raisedBy(search::results);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event, Event::FocusGained);
    EXPECT_EQ(events[1].event, Event::RowClicked);
    EXPECT_EQ(events[1].selectedRow, 2);

    raised.clear();
    window.pressArrow(search::results, 1);
    events = raisedBy(search::results);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event, Event::RowClicked);
    EXPECT_EQ(events[0].selectedRow, 3);

    raised.clear();
    window.pressArrow(search::results, 1);
    window.pressArrow(search::results, 1); // past the last row: the selection stays
    events = raisedBy(search::results);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].selectedRow, 4);
}

} // namespace
} // namespace steel
