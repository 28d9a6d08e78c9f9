// The rules every window follows, checked without a window: which controls take the focus,
// where the focus keys move it, selections in text units, and how events reach handlers.
#include "pages/event_model.h"

#include "pages/controls.h"

#include "tests/support/recording_form.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace steel {
namespace {

// takesFocus is looked up by control name here, so the two names that are not in the definitions,
// 编辑框999 and the empty string, must both come out false rather than fail or match anything.
TEST(EventModel, OnlyEditBoxesTablesAndChoicesTakeTheFocus) {
    const std::pair<std::string_view, bool> cases[] = {
        {"编辑框1", true},    {"编辑框5", true},    {"超级列表框1", true}, {"组合框1", true},
        {"选择夹1", false},   {"按钮_复制", false}, {"选择框1", false},    {"标签37", false},
        {"编辑框999", false}, {"", false}};
    // Structured bindings keep each pair readable; the control name is streamed on failure so the
    // failing row is named.
    for (const auto& [control, takes] : cases) {
        EXPECT_EQ(takesFocus(control), takes) << control;
    }
}

// Tab from 编辑框1 reaches 编辑框4, while Enter from 编辑框2 and Shift+Tab from 编辑框1 cross the wrap point
// between 编辑框2 and 编辑框1. 编辑框5 belongs to no cycle, so Tab enters its page's cycle at the first
// field (编辑框1) and Shift+Tab at the last (编辑框2). An empty source gives an empty target.
TEST(EventModel, FocusKeysWalkTheCycleAndEnterItFromAnOutput) {
    const struct {
        std::string_view from;
        FocusKey key;
        std::string_view to;
    } cases[] = {
        {"编辑框1", FocusKey::Tab, "编辑框4"},
        {"编辑框2", FocusKey::Enter, "编辑框1"},
        {"编辑框1", FocusKey::ShiftTab, "编辑框2"},
        {"编辑框63", FocusKey::Enter, "超级列表框1"},
        {"编辑框5", FocusKey::Tab, "编辑框1"},
        {"编辑框5", FocusKey::ShiftTab, "编辑框2"},
        {"", FocusKey::Tab, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(focusTarget(c.from, c.key), c.to) << c.from;
    }
}

// Units count a character as its display width: 中 is three bytes but two units. A range that
// starts or ends inside 中 is widened to all three bytes, as in start 2 length 1 → bytes [1, 4). A
// negative start clamps to 0, and a negative length gives an empty range at the start (3, −2 → [4,
// 4)). Overlong ranges clamp to the 5-byte end.
TEST(EventModel, SelectionsInUnitsCoverWholeCharacters) {
    const std::string text = "1中2"; // bytes 0 | 1..3 | 4; units 1, 2, 1
    const struct {
        int start, length;
        std::size_t begin, end;
    } cases[] = {{0, 4, 0, 5},  {1, 1, 1, 4},  {2, 1, 1, 4}, {-3, 1, 0, 1},
                 {3, -2, 4, 4}, {0, 99, 0, 5}, {50, 2, 5, 5}};
    for (const auto& c : cases) {
        const ByteRange bytes = selectedBytes(text, c.start, c.length);
        EXPECT_EQ(bytes.begin, c.begin) << c.start << "+" << c.length;
        EXPECT_EQ(bytes.end, c.end) << c.start << "+" << c.length;
    }
    // The reverse mapping lands on unit start 1 length 2, which are exactly the two units of 中.
    const TextSelection selection = selectionInUnits(text, 4, 1);
    EXPECT_EQ(selection.start, 1);
    EXPECT_EQ(selection.length, 2);
}

// The handler raises the same event again from inside itself, so only the nesting limit stops the
// recursion. It is called exactly kMaxNesting times. After endProgram, a further raise does not
// reach the handler at all.
TEST(EventModel, EventsNestToTheBoundAndStopOnceTheProgramEnds) {
    testing::RecordingForm form;
    int raised = 0;
    // The handler lambda must capture the model before the model exists, so it goes through this
    // pointer. The pointer is set on the next statement but one, before the first raise, which
    // would otherwise dereference null.
    EventModel* model = nullptr;
    EventModel events([&](FormInterface& target, ControlName control, Event event) {
        ++raised;
        model->raise(target, control, event); // a handler that raises its own event again
    });
    model = &events;
    events.raise(form, "编辑框1", Event::TextChanged);
    EXPECT_EQ(raised, EventModel::kMaxNesting);
    EXPECT_EQ(events.deepestNesting(), EventModel::kMaxNesting);
    events.endProgram();
    events.raise(form, "编辑框1", Event::TextChanged);
    EXPECT_EQ(raised, EventModel::kMaxNesting);
}

// Of the four requests, the second is for the control that already holds the focus, and 按钮_复制 does
// not take the focus. So only 编辑框4 and 超级列表框1 raise FocusGained.
TEST(EventModel, SetFocusMovesAndRaisesOnlyForAControlThatTakesIt) {
    testing::RecordingForm form;
    std::vector<std::string> focused;
    EventModel events([&](FormInterface&, ControlName control, Event event) {
        if (event == Event::FocusGained) {
            focused.emplace_back(control);
        }
    });
    for (std::string_view control : {"编辑框4", "编辑框4", "按钮_复制", "超级列表框1"}) {
        events.setFocus(form, control, [&] { form.focus = control; });
    }
    EXPECT_EQ(form.focus, "超级列表框1");
    EXPECT_EQ(focused, (std::vector<std::string>{"编辑框4", "超级列表框1"}));
    // Tab from 编辑框1 goes to 编辑框4, the same step the focusTarget table gives, and the form records
    // it as its last log line.
    events.pressFocusKey(form, "编辑框1", FocusKey::Tab);
    EXPECT_EQ(form.log.back(), "focus 编辑框4");
}

// Focus and window moves made by the program are suppressed while the quiet guards live. After the
// guards go, the same user actions raise FocusGained and WindowMoved.
TEST(EventModel, TheWindowsOwnFocusAndWindowChangesRaiseNothing) {
    testing::RecordingForm form;
    std::vector<std::pair<std::string, Event>> raised;
    EventModel events([&](FormInterface&, ControlName control, Event event) {
        raised.emplace_back(control, event);
    });
    {
        // Both guards last until the closing brace below, and the check after the block relies on
        // them being gone by then.
        const auto quietFocus = events.quietFocus();
        const auto quietWindow = events.quietWindow();
        events.userMovedFocus(form, "编辑框3");
        events.userMovedWindow(form);
    }
    EXPECT_TRUE(raised.empty());
    // setFocus places the focus quietly: a notice the placing sends is not the user's.
    events.setFocus(form, "编辑框3", [&] { events.userMovedFocus(form, "编辑框3"); });
    events.userMovedFocus(form, "编辑框2");
    // A window move is reported under the name kMainWindow, not under any control.
    events.userMovedWindow(form);
    const std::vector<std::pair<std::string, Event>> expected{
        {"编辑框3", Event::FocusGained},
        {"编辑框2", Event::FocusGained},
        {std::string(kMainWindow), Event::WindowMoved}};
    EXPECT_EQ(raised, expected);
}

// pressButtonKey reports whether a key belongs to a button, not whether a click happened. 'C' and
// 0 are not taken. A disabled button still takes its key but is not clicked, so the click list
// ends with one entry.
TEST(EventModel, AButtonsKeyClicksItOnlyWhereItIsEnabled) {
    testing::RecordingForm form;
    std::vector<std::string> clicked;
    EventModel events([&](FormInterface&, ControlName control, Event event) {
        if (event == Event::Clicked) {
            clicked.emplace_back(control);
        }
    });
    const ControlDef* button = findControl(control::addToQuote);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(events.pressButtonKey(form, button->key));
    EXPECT_FALSE(events.pressButtonKey(form, 'C')) << "Ctrl+C stays the edit box's";
    EXPECT_FALSE(events.pressButtonKey(form, 0));
    // The recording form decides enablement by name, through its disabled set.
    form.disabled.insert(std::string(control::addToQuote));
    EXPECT_TRUE(events.pressButtonKey(form, button->key)) << "taken, though it clicks nothing";
    EXPECT_EQ(clicked, std::vector<std::string>{std::string(control::addToQuote)});
}

// A control with a key gets a tip built from its name and the shortcut in brackets. Any text from
// page logic goes on a second line after '\n'. A control without a key, here the copy button, has
// an empty key tip and shows the page text alone.
TEST(EventModel, AKeysTipNamesTheKeyAboveWhatPageLogicShows) {
    const ControlDef* button = findControl(control::addToQuote);
    const ControlDef* other = findControl(control::quotePage::copyButton);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(keyTip(*button, "Ctrl+J"), "加入清单 (Ctrl+J)");
    EXPECT_EQ(tipShowing(*button, "Ctrl+J", "已加入"), "加入清单 (Ctrl+J)\n已加入");
    EXPECT_EQ(keyTip(*other, "Ctrl+J"), "");
    EXPECT_EQ(tipShowing(*other, "Ctrl+J", "已复制"), "已复制");
}

} // namespace
} // namespace steel
