// The window raises exactly the events of the page model, in its order and nesting, through
// real Qt mouse and key events; focus moves Qt makes on its own raise nothing.
#include "tests/support/window_driver.h"

#include "pages/controls.h"
#include "pages/form_definition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace steel {
namespace {

using testing::WindowDriver;

// Records every event with what a handler sees at that moment; optionally also acts on it.
struct Recorder {
    // Entries appear in the order the handler was called, and tests compare the whole vector, so
    // any extra, missing or reordered event fails.
    std::vector<std::string> log;
    // Runs after the entry is logged, with the same arguments. It lets a test act inside a
    // handler. When empty, nothing else happens.
    std::function<void(FormInterface&, ControlName, Event)> also;

    // The returned route captures this Recorder by pointer, so the Recorder must outlive whatever
    // holds the route.
    QtForm::EventRoute route() {
        return [this](FormInterface& form, ControlName control, Event event) {
            // Filtered out so that each click leaves only its meaningful events in the log.
            if (event == Event::MouseMoved) {
                return; // every click comes with a move of the pointer to its place
            }
            // The form is read while the event is being raised, so a text change logs the text as
            // it stands after that one change, not the final text.
            log.push_back(describe(form, control, event));
            if (also) {
                also(form, control, event);
            }
        };
    }

    // Turns an event into one line, reading the form's state for focus, text, row, tab and choice
    // events. For example, TextChanged on 编辑框3 while it holds 12 gives "text 编辑框3 12". Any other
    // event logs as "other" plus the name.
    static std::string describe(FormInterface& form, ControlName control, Event event) {
        const std::string name(control);
        switch (event) {
        case Event::FocusGained:
            // The suffix appears only when the form does not report the focus on that control, so
            // an expected "focus X" also proves the focus is held.
            return "focus " + name + (form.hasFocus(control) ? "" : " (not held)");
        case Event::TextChanged:
            return "text " + name + " " + form.readText(control);
        case Event::RowClicked:
            // As the row tests show, a click below the last row logs -1 here.
            return "row " + name + " " + std::to_string(form.currentItem(control));
        case Event::TabClicked:
            return "tab " + name + " " + std::to_string(form.currentTab(control));
        case Event::Clicked:
            return "clicked " + name;
        case Event::LeftPressed:
            return "pressed " + name;
        case Event::Chosen:
            return "chosen " + name + " " + std::to_string(form.chosenItem(control));
        default:
            return "other " + name;
        }
    }
};

class Events : public ::testing::Test {
  protected:
    // Start-up must raise exactly one event, the focus on 编辑框1. That event is checked and then
    // cleared, so every test starts from an empty log.
    void SetUp() override {
        ASSERT_TRUE(driver.start());
        ASSERT_EQ(recorder.log, std::vector<std::string>{"focus 编辑框1"}) << "the start-up";
        recorder.log.clear();
    }

    using Log = std::vector<std::string>;
    // Declared before driver on purpose: driver is built from recorder.route(), so recorder must
    // be constructed first and destroyed last.
    Recorder recorder;
    WindowDriver driver{recorder.route()};
    // Bound to the driver's form after driver is constructed. It is only valid while driver lives.
    QtForm& form = driver.form;
};

// A write from code raises TextChanged even when the new text equals the old one.
TEST_F(Events, AWriteRaisesOneTextChangeAlsoForAnUnchangedText) {
    form.writeText("编辑框3", "12");
    form.writeText("编辑框3", "12");
    form.writeText("编辑框3", "3*6");
    EXPECT_EQ(recorder.log, (Log{"text 编辑框3 12", "text 编辑框3 12", "text 编辑框3 3*6"}));
}

TEST_F(Events, SetFocusRaisesTheFocusInsideTheCallAlsoOnAHiddenPageAndOnlyOnce) {
    // The event arrives inside the call, even though the page holding the field is not shown.
    form.setFocus("编辑框63"); // the I-beam page is not shown
    EXPECT_EQ(recorder.log, Log{"focus 编辑框63"});
    form.setFocus("编辑框63");
    EXPECT_EQ(recorder.log.size(), 1u) << "the focus was already there";
    // Typing goes to the hidden field and raises one text change per character: 2, then 25.
    driver.typeText("25");
    EXPECT_EQ(form.readText("编辑框63"), "25") << "keys go to the hidden field";
    EXPECT_EQ(recorder.log, (Log{"focus 编辑框63", "text 编辑框63 2", "text 编辑框63 25"}));
}

// The label and the tab control ignore setFocus without raising anything. Only the table both
// raises focus and holds it.
TEST_F(Events, OnlyEditBoxesAndTablesTakeTheFocus) {
    form.setFocus("标签1");
    form.setFocus("选择夹1");
    form.setFocus("超级列表框1");
    EXPECT_EQ(recorder.log, Log{"focus 超级列表框1"});
    EXPECT_TRUE(form.hasFocus("超级列表框1"));
}

// Items page logic shows raise nothing; another item chosen in the list or with an arrow key
// raises Chosen once, the same item again nothing. A screen reader names it by its definition.
TEST_F(Events, AChoiceRaisesChosenOnceForAnotherItemByItsListOrItsArrows) {
    auto* combo = driver.control<QComboBox>(control::material);
    // The test stops here if the lookup yields null, so later lines can dereference combo.
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->accessibleName(), QString::fromUtf8("材质"));
    const std::vector<std::string> items{"碳钢 7.85", "不锈钢 304/304L 7.93", "铝 6061 2.70"};
    // Filling the list from page logic selects item 0 and raises nothing.
    form.showChoices(control::material, items, 0);
    EXPECT_EQ(form.choicesOf(control::material), items);
    EXPECT_EQ(form.chosenItem(control::material), 0);
    EXPECT_TRUE(recorder.log.empty());

    // Choosing through the list first focuses the combo box and then raises Chosen with the new
    // index.
    driver.chooseItem(control::material, 2);
    EXPECT_EQ(recorder.log, (Log{"focus 组合框1", "chosen 组合框1 2"}));
    EXPECT_TRUE(form.hasFocus(control::material));
    recorder.log.clear();
    // Choosing item 2 again, and pressing an arrow that cannot move past the last item, both leave
    // the choice as it was and so raise nothing.
    driver.chooseItem(control::material, 2);
    driver.pressArrow(control::material, 1); // the last item already
    EXPECT_TRUE(recorder.log.empty());
    // These two presses move the choice from item 2 to 1 and then to 0, each raising Chosen once.
    driver.pressArrow(control::material, -2);
    driver.pressArrow(control::material, -1);
    EXPECT_EQ(recorder.log, (Log{"chosen 组合框1 1", "chosen 组合框1 0"}));
    recorder.log.clear();
    // Re-filling with index 1 shows that item's text, again without an event.
    form.showChoices(control::material, items, 1);
    EXPECT_EQ(combo->currentText(), QString::fromUtf8("不锈钢 304/304L 7.93"));
    EXPECT_TRUE(recorder.log.empty());
}

TEST_F(Events, EveryUserEditIsOneTextChange) {
    // The click puts the caret at the end of 编辑框3, whose text is 12, so the trace below is 125,
    // 1257.5, 1257. (after Backspace), 1257.5 (after Ctrl+Z undo), 1257.5钢. The paste and the undo
    // each count as one change.
    driver.clickField("编辑框3");
    recorder.log.clear();
    driver.typeText("5");
    driver.paste("7.5");
    driver.press(Qt::Key_Backspace);
    driver.press(Qt::Key_Z, Qt::ControlModifier);
    driver.typeText("钢");
    EXPECT_EQ(recorder.log, (Log{"text 编辑框3 125", "text 编辑框3 1257.5", "text 编辑框3 1257.",
                                 "text 编辑框3 1257.5", "text 编辑框3 1257.5钢"}));
}

TEST_F(Events, AClickRunsTheFocusHandlerFirstThenPlacesTheCaret) {
    // This handler selects the field's whole text on every focus gain. It shows which selection
    // survives after the focus event.
    recorder.also = [](FormInterface& f, ControlName control, Event event) {
        if (event == Event::FocusGained) {
            selectWholeText(f, control);
        }
    };
    driver.clickField("编辑框3");
    EXPECT_EQ(recorder.log, Log{"focus 编辑框3"});
    auto* edit = driver.control<QLineEdit>("编辑框3");
    ASSERT_NE(edit, nullptr);
    // The handler ran first. The click then placed the caret, which dropped the selection and left
    // the caret at the end of the text.
    EXPECT_FALSE(edit->hasSelectedText()) << "the click drops the handler's selection";
    EXPECT_EQ(edit->cursorPosition(), edit->text().size());

    recorder.log.clear();
    // From 编辑框3, Tab goes to 编辑框2, whose text is 1. Keyboard focus does not place a caret, so the
    // handler's selection stays.
    driver.press(Qt::Key_Tab); // a step of the cycle keeps the handler's selection
    EXPECT_EQ(recorder.log, Log{"focus 编辑框2"});
    EXPECT_EQ(driver.control<QLineEdit>("编辑框2")->selectedText(), QStringLiteral("1"));
}

TEST_F(Events, AnOutputTakesAClickedFocusButNoKeys) {
    // 编辑框5 takes the focus from a click, but the typed key and the Backspace change nothing and
    // raise no text event.
    driver.clickField("编辑框5");
    driver.typeText("9");
    driver.press(Qt::Key_Backspace);
    EXPECT_EQ(recorder.log, Log{"focus 编辑框5"});
    EXPECT_EQ(form.focusedControl(), "编辑框5");
}

TEST_F(Events, ARowClickComesAfterTheReleaseWithTheTablesFocusFirst) {
    // Shows the page holding the table; the tab event that raises is cleared next.
    driver.clickTab("选择夹1", 1);
    recorder.log.clear();
    // The first click logs the table's focus before the row. Clicking the same row again still
    // raises a row event, and a click below the rows gives -1.
    driver.clickRow("超级列表框1", 3);
    driver.clickRow("超级列表框1", 3);
    driver.clickRow("超级列表框1", 10);
    driver.clickRow("超级列表框1", 1000); // the empty part
    EXPECT_EQ(recorder.log, (Log{"focus 超级列表框1", "row 超级列表框1 3", "row 超级列表框1 3",
                                 "row 超级列表框1 10", "row 超级列表框1 -1"}));
}

TEST_F(Events, ThePressAloneRaisesNothing) {
    auto* view = driver.control<SectionView>("超级列表框9");
    driver.clickTab("选择夹4", 1);
    recorder.log.clear();
    const QModelIndex row = view->model()->index(2, 0);
    // QTest sends to the window handle, so the row's centre is mapped from the viewport into
    // window coordinates.
    QTest::mousePress(driver.window.windowHandle(), Qt::LeftButton, {},
                      view->viewport()->mapTo(&driver.window, view->visualRect(row).center()));
    // After the press only the focus has been raised; the row event waits for the release.
    EXPECT_EQ(recorder.log, Log{"focus 超级列表框9"});
    QTest::mouseRelease(driver.window.windowHandle(), Qt::LeftButton, {},
                        view->viewport()->mapTo(&driver.window, view->visualRect(row).center()));
    EXPECT_EQ(recorder.log, (Log{"focus 超级列表框9", "row 超级列表框9 2"}));
}

TEST_F(Events, ArrowKeysMoveTheSelectionAndRaiseNothing) {
    driver.clickTab("选择夹1", 1);
    driver.clickRow("超级列表框1", 3);
    recorder.log.clear();
    // The current row moves from 3 to 4, 5, then back to 4, without any row events.
    driver.press(Qt::Key_Down);
    driver.press(Qt::Key_Down);
    driver.press(Qt::Key_Up);
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_EQ(form.currentItem("超级列表框1"), 4);
}

TEST_F(Events, HeaderButtonsDoNothing) {
    driver.clickTab("选择夹1", 11);
    driver.clickRow("超级列表框8", 3);
    recorder.log.clear();
    auto* view = driver.control<SectionView>("超级列表框8");
    ASSERT_NE(view, nullptr);
    QHeaderView* header = view->horizontalHeader();
    // Clicks 5 pixels into header section 1, at half the header's height.
    driver.click(*header, QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    EXPECT_TRUE(recorder.log.empty());
    // The header click neither raises an event nor changes the current row.
    EXPECT_EQ(form.currentItem("超级列表框8"), 3);
}

TEST_F(Events, ATabClickComesAfterThePageChangeAlsoForTheCurrentTab) {
    driver.clickTab("选择夹1", 5);
    // Clicking the tab that is already current still raises a tab event.
    driver.clickTab("选择夹1", 5);
    driver.clickTab("选择夹1", 2);
    driver.clickTab("选择夹2", 1);
    EXPECT_EQ(recorder.log,
              (Log{"tab 选择夹1 5", "tab 选择夹1 5", "tab 选择夹1 2", "tab 选择夹2 1"}));
    // The event comes after the page change, so the page is already visible.
    EXPECT_TRUE(driver.control<TabControl>("选择夹2")->page(1)->isVisible());
}

TEST_F(Events, QtsOwnFocusMovesRaiseNothingAndTheFocusStaysPut) {
    driver.clickTab("选择夹1", 4);
    driver.clickTab("选择夹3", 1);
    form.setFocus("编辑框95");
    // The field now holds 3*6 and has the focus. Typing 0 later must append to that text.
    driver.typeText("3*6");
    recorder.log.clear();
    // The tables and fields of the pages now shown would take the focus if Qt had its way.
    driver.clickTab("选择夹1", 1);
    driver.clickTab("选择夹1", 3);
    driver.clickTab("选择夹1", 10);
    // Only the tab events appear. No focus event comes from the newly shown pages.
    EXPECT_EQ(recorder.log, (Log{"tab 选择夹1 1", "tab 选择夹1 3", "tab 选择夹1 10"}));
    EXPECT_TRUE(form.hasFocus("编辑框95"));
    EXPECT_EQ(form.readText("编辑框95"), "3*6");
    driver.typeText("0");
    EXPECT_EQ(form.readText("编辑框95"), "3*60");
}

TEST_F(Events, TabShiftTabAndEnterFollowThePagesCycle) {
    // Starting from 编辑框1, Tab, Return and keypad Enter each step forward through 编辑框4, 3 and 2.
    // Tab wraps to 编辑框1, and Shift+Tab steps back to 编辑框2.
    driver.press(Qt::Key_Tab);
    driver.press(Qt::Key_Return);
    driver.press(Qt::Key_Enter, Qt::KeypadModifier);
    driver.press(Qt::Key_Tab);
    driver.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(recorder.log, (Log{"focus 编辑框4", "focus 编辑框3", "focus 编辑框2", "focus 编辑框1",
                                 "focus 编辑框2"}));
    form.setFocus("超级列表框1");
    // From the table, two Tabs come back to it, through the one other stop in that cycle.
    driver.press(Qt::Key_Tab);
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(recorder.log.back(), "focus 超级列表框1") << "a table and its length alternate";
}

TEST_F(Events, FromAControlInNoCycleTheKeysEnterItsPagesCycle) {
    // 编辑框6 and 编辑框7 belong to no cycle. From 编辑框6, Tab enters the cycle at 编辑框1; from 编辑框7,
    // Shift+Tab enters it at 编辑框2.
    driver.clickField("编辑框6");
    driver.press(Qt::Key_Tab);
    driver.clickField("编辑框7");
    driver.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(recorder.log,
              (Log{"focus 编辑框6", "focus 编辑框1", "focus 编辑框7", "focus 编辑框2"}));
}

TEST_F(Events, TheButtonAndTheCheckBoxLeaveTheFocusWhereItWas) {
    driver.clickTab("选择夹1", 12);
    driver.clickTab("选择夹5", 1);
    recorder.log.clear();
    driver.clickControl("按钮_复制");
    driver.clickControl("选择框1");
    // The button raises Clicked only. The check box raises LeftPressed before Clicked, and neither
    // raises focus.
    EXPECT_EQ(recorder.log, (Log{"clicked 按钮_复制", "pressed 选择框1", "clicked 选择框1"}));
    EXPECT_EQ(form.focusedControl(), "编辑框1") << "no tab handler ran: the start-up focus";
    EXPECT_TRUE(driver.control<QCheckBox>("选择框1")->isChecked());
}

TEST_F(Events, EscClosesTheWindowAndNoEventFollows) {
    // After Escape hides the window, writes still change the text but raise nothing.
    driver.press(Qt::Key_Escape);
    EXPECT_FALSE(driver.window.isVisible());
    form.writeText("编辑框3", "5");
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_EQ(form.readText("编辑框3"), "5");
}

TEST_F(Events, SelectionsCountTheLegacyWidth) {
    form.writeText("编辑框3", "钢a材");
    // Offsets count 钢 as two units, so units 0 to 3 cover 钢a.
    form.setSelection("编辑框3", 0, 3); // 钢 is two units, a one
    EXPECT_EQ(driver.control<QLineEdit>("编辑框3")->selectedText(), QStringLiteral("钢a"));
    // A start of 1, inside 钢, moves back to before 钢. An end past the text stops at its end.
    form.setSelection("编辑框3", 1, 100); // inside 钢: from before it, to the end
    EXPECT_EQ(driver.control<QLineEdit>("编辑框3")->selectedText(), QStringLiteral("钢a材"));
}

} // namespace
} // namespace steel
