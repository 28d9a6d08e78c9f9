// The event model of the headless form, with handlers of the test's own: which events each
// operation and user action raises, in which order, and how deep they nest.
#include "tests/support/headless_form.h"

#include "pages/controls.h"

#include "number/number_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace steel {
namespace {

// One raised event: the control, the event and the handler depth at which it arrived. The
// defaulted == lets whole logs be compared as vectors.
struct Raised {
    std::string control;
    Event event;
    int nesting;
    bool operator==(const Raised&) const = default;
};

// A form whose events are logged and may run a hook of the test.
class FormEvents : public ::testing::Test {
  protected:
    using Hook = std::function<void(FormInterface&)>;

    // Every event the form raises passes through this handler. It logs the event at its nesting
    // depth and then runs the hook registered for that control and event, if any.
    FormEvents()
        : form([this](FormInterface& target, ControlName control, Event event) {
              // Depth rises before logging, so a top-level event logs 1 and one raised from inside
              // a hook logs 2.
              ++depth;
              log.push_back({std::string(control), event, depth});
              if (const auto hook = hooks.find({std::string(control), event});
                  hook != hooks.end()) {
                  hook->second(target);
              }
              // Depth falls only after the hook returns, so events raised one after another, and
              // not from a hook, all log the same depth.
              --depth;
          }) {}

    // Registering again for the same control and event replaces the earlier hook.
    void on(std::string_view control, Event event, Hook hook) {
        hooks[{std::string(control), event}] = std::move(hook);
    }
    // Returns the log and leaves it empty, so each check sees only the events since the previous
    // take.
    std::vector<Raised> take() { return std::exchange(log, {}); }

    std::map<std::pair<std::string, Event>, Hook> hooks;
    std::vector<Raised> log;
    int depth = 0;
    // Declared after hooks, log and depth, so those members are constructed before the form whose
    // handler uses them.
    HeadlessForm form;
};

// A fresh form holds its defined texts, with no focus and no current row. It is hidden, every tab
// control shows page 0, and construction raised no events. 编辑框63 sits on another page of 选择夹1.
TEST_F(FormEvents, StartsAsTheWindowOpens) {
    EXPECT_EQ(form.readText("编辑框1"), "10");
    EXPECT_EQ(form.readText("编辑框4"), "2.2");
    EXPECT_EQ(form.readText("编辑框3"), "12");
    EXPECT_EQ(form.readText("编辑框2"), "1");
    EXPECT_EQ(form.readText("编辑框5"), "");
    EXPECT_EQ(form.focusedControl(), "");
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.alwaysOnTop());
    EXPECT_FALSE(form.isChecked("选择框1"));
    for (std::string_view tab :
         {"选择夹1", "选择夹2", "选择夹3", "选择夹4", "选择夹5", "选择夹6"}) {
        EXPECT_EQ(form.currentTab(tab), 0) << tab;
    }
    EXPECT_EQ(form.currentItem("超级列表框1"), -1);
    EXPECT_EQ(form.textColour("标签5"), 0xFF80C0u);
    EXPECT_TRUE(form.isOnCurrentPage("编辑框1"));
    EXPECT_FALSE(form.isOnCurrentPage("编辑框63"));
    EXPECT_TRUE(take().empty());
}

// Showing the window focuses kFirstFocus, here 编辑框1, and raises that one FocusGained at depth 1.
TEST_F(FormEvents, ShowFocusesTheFirstField) {
    form.show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.focusedControl(), kFirstFocus);
    EXPECT_EQ(take(), (std::vector<Raised>{{"编辑框1", Event::FocusGained, 1}}));
}

// TextChanged is raised on every write, even when the text is the same or empty. An unknown name
// stores nothing and raises nothing, so the 编辑框62 write accounts for the single event left.
TEST_F(FormEvents, WriteTextRaisesOnceAlsoForTheSameText) {
    for (std::string_view text : {"7", "7", ""}) {
        form.writeText("编辑框63", text);
        EXPECT_EQ(take(), (std::vector<Raised>{{"编辑框63", Event::TextChanged, 1}}));
        EXPECT_EQ(form.readText("编辑框63"), text);
    }
    form.writeText("编辑框62", "27.929"); // outputs are written like any field
    EXPECT_EQ(form.readText("编辑框62"), "27.929");
    form.writeText("编辑框5000", "x");
    EXPECT_EQ(form.readText("编辑框5000"), "");
    EXPECT_EQ(take().size(), 1u);
}

// The write replaces the 0..10 selection and puts the caret after 中12: 2 units for 中 plus 2 for
// the digits makes 4.
TEST_F(FormEvents, WriteTextLeavesTheCaretAtTheEnd) {
    form.setSelection("编辑框63", 0, 10);
    form.writeText("编辑框63", "中12");
    EXPECT_EQ(form.caretPosition("编辑框63"), 4);
    EXPECT_EQ(form.selection("编辑框63").length, 0);
}

// Inside its own FocusGained handler, 编辑框1 already has the focus, so the focus moves before the
// event. The nested move to 编辑框85 logs depth 2. The repeated request and requests for a label or
// an unknown name move nothing and raise nothing.
TEST_F(FormEvents, SetFocusNestsAndIsSilentWhenAlreadyFocused) {
    bool focusedInHandler = false;
    on("编辑框1", Event::FocusGained, [&](FormInterface& f) {
        focusedInHandler = f.hasFocus("编辑框1");
        f.setFocus("编辑框85");
        f.setFocus("编辑框85");
    });
    form.setFocus("编辑框1");
    EXPECT_TRUE(focusedInHandler);
    EXPECT_EQ(take(), (std::vector<Raised>{{"编辑框1", Event::FocusGained, 1},
                                           {"编辑框85", Event::FocusGained, 2}}));
    EXPECT_EQ(form.focusedControl(), "编辑框85");
    EXPECT_EQ(form.deepestNesting(), 2);
    form.setFocus("编辑框85");
    form.setFocus("标签5");     // labels never take the focus
    form.setFocus("编辑框999"); // nor does what does not exist
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(form.focusedControl(), "编辑框85");
}

// "a中b" is 4 units: a is 1, 中 is 2, b is 1. A start inside 中 widens to it ({2,1} → {1,2}), and so
// does an end inside it ({0,2} → {0,3}). Starts clamp to 0..4 and a negative length gives an empty
// selection.
TEST_F(FormEvents, SelectionCountsTextLengthUnits) {
    form.writeText("编辑框63", "a中b");
    const struct {
        int start, length;
        TextSelection expected;
    } cases[] = {
        {0, 4, {0, 4}}, {0, 99, {0, 4}}, {1, 2, {1, 2}},  {2, 1, {1, 2}},
        {0, 2, {0, 3}}, {-5, 1, {0, 1}}, {99, 5, {4, 0}}, {0, -3, {0, 0}},
    };
    for (const auto& c : cases) {
        form.setSelection("编辑框63", c.start, c.length);
        const TextSelection got = form.selection("编辑框63");
        EXPECT_EQ(got.start, c.expected.start) << c.start << "," << c.length;
        EXPECT_EQ(got.length, c.expected.length) << c.start << "," << c.length;
    }
}

// The FocusGained hook selects everything, clamped from 1000 to the text. Each typed key then
// raises its own TextChanged, and typing 米 and then two backspaces raises three events. A paste
// raises one TextChanged however much it inserts.
TEST_F(FormEvents, TypingChangesTheFocusedFieldKeyByKey) {
    on("编辑框63", Event::FocusGained,
       [](FormInterface& f) { f.setSelection("编辑框63", 0, 1000); });
    form.writeText("编辑框63", "12");
    form.setFocus("编辑框63");
    take();
    form.typeText("3*6");
    EXPECT_EQ(form.readText("编辑框63"), "3*6"); // the first key replaced the selection
    EXPECT_EQ(take(), (std::vector<Raised>{{"编辑框63", Event::TextChanged, 1},
                                           {"编辑框63", Event::TextChanged, 1},
                                           {"编辑框63", Event::TextChanged, 1}}));
    form.typeText("米");
    form.pressBackspace();
    form.pressBackspace();
    EXPECT_EQ(form.readText("编辑框63"), "3*");
    EXPECT_EQ(take().size(), 3u);
    // The literal is split in two because "\xFF5" would be read as a single hex escape that
    // swallows the 5.
    form.paste("\xFF"
               "5");
    EXPECT_EQ(form.readText("编辑框63"), "3*\xFF"
                                         "5"); // bytes are kept as pasted
    EXPECT_EQ(take().size(), 1u);
}

// Typing, pasting and backspace act only on an editable field that holds the focus. With no focus,
// an output focused by a click, or a table focused by a row click, they change nothing and raise
// nothing. Each take discards the focus events of the clicks.
TEST_F(FormEvents, KeysDoNothingWithoutAnEditableFocus) {
    form.typeText("5");          // nothing holds the focus
    form.clickField("编辑框62"); // an output takes the focus by a click, never a key
    take();
    form.typeText("5");
    form.paste("5");
    form.pressBackspace();
    form.clickRow("超级列表框1", -1);
    take();
    form.typeText("5");
    EXPECT_EQ(form.readText("编辑框62"), "");
    EXPECT_TRUE(take().empty());
    form.clickField("编辑框63");
    form.pressBackspace(); // empty field: nothing to delete, no change
    EXPECT_EQ(take(), (std::vector<Raised>{{"编辑框63", Event::FocusGained, 1}}));
}

// A click places the caret after the hook has run, so the hook's whole selection is dropped and
// the caret sits at 2, the end of "10". Returning by Tab and Shift+Tab keeps the hook's selection
// of both units.
TEST_F(FormEvents, ClickingAFieldDropsTheHandlersSelection) {
    on("编辑框1", Event::FocusGained, [](FormInterface& f) { f.setSelection("编辑框1", 0, 100); });
    form.clickField("编辑框1");
    EXPECT_EQ(form.selection("编辑框1").length, 0);
    EXPECT_EQ(form.caretPosition("编辑框1"), 2);
    form.pressTab();
    form.pressShiftTab();
    EXPECT_EQ(form.selection("编辑框1").length, 2); // a key keeps the handler's selection
}

// A click below the rows still raises RowClicked, with no current row (−1). FocusGained and
// RowClicked are siblings at depth 1, not nested. The later checks need section data with at least
// 8 rows and skip without it. A click at rowCount, one past the last row, again reports −1.
TEST_F(FormEvents, RowClickOnTheEmptyPartRaisesWithNoRow) {
    int rowSeen = 99;
    on("超级列表框1", Event::RowClicked,
       [&](FormInterface& f) { rowSeen = f.currentItem("超级列表框1"); });
    form.clickRow("超级列表框1", 100000);
    EXPECT_EQ(rowSeen, -1);
    EXPECT_EQ(take(), (std::vector<Raised>{{"超级列表框1", Event::FocusGained, 1},
                                           {"超级列表框1", Event::RowClicked, 1}}));
    form.clickRow("超级列表框1", -1); // the table holds the focus already
    EXPECT_EQ(take(), (std::vector<Raised>{{"超级列表框1", Event::RowClicked, 1}}));
    if (form.rowCount("超级列表框1") < 8) {
        GTEST_SKIP() << "section rows not available";
    }
    form.clickRow("超级列表框1", 6);
    EXPECT_EQ(rowSeen, 6);
    EXPECT_EQ(form.itemText("超级列表框1", 6, 0), "I20a");
    form.clickRow("超级列表框1", form.rowCount("超级列表框1"));
    EXPECT_EQ(rowSeen, -1);
}

// The first step lands on row 0, and later steps clamp to 0..rows−1: −100 gives 0, +1000 gives the
// last row, and +1 stays there. Arrow moves raise no events.
TEST_F(FormEvents, ArrowKeysMoveTheRowSilently) {
    const int rows = form.rowCount("超级列表框6");
    if (rows < 3) {
        GTEST_SKIP() << "section rows not available";
    }
    const struct {
        int step, expected;
    } steps[] = {{1, 0}, {1, 1}, {5, 6}, {-100, 0}, {1000, rows - 1}, {1, rows - 1}};
    for (const auto& s : steps) {
        form.pressArrow("超级列表框6", s.step);
        EXPECT_EQ(form.currentItem("超级列表框6"), s.expected);
    }
    EXPECT_TRUE(take().empty());
}

// Items shown by page logic raise nothing; the user's choice of another item raises Chosen once,
// after the focus moved to the control, with the new item already chosen; the same item chosen
// again raises nothing. The arrow keys move the choice within its items.
TEST_F(FormEvents, ChoosingAnotherItemRaisesChosenOnce) {
    const std::string items[] = {"碳钢 7.85", "不锈钢 304/304L 7.93", "铝 6061 2.70"};
    // −2 differs from the −1 that means no item is chosen, so a handler that never runs is told
    // apart from one that reads "none".
    int chosenSeen = -2;
    on(control::material, Event::Chosen,
       [&](FormInterface& f) { chosenSeen = f.chosenItem(control::material); });
    form.showChoices(control::material, items, 0);
    EXPECT_EQ(form.choicesOf(control::material),
              std::vector<std::string>(std::begin(items), std::end(items)));
    EXPECT_EQ(form.chosenItem(control::material), 0);
    EXPECT_TRUE(take().empty());

    form.chooseItem(control::material, 1);
    EXPECT_EQ(chosenSeen, 1);
    EXPECT_EQ(form.focusedControl(), control::material);
    EXPECT_EQ(take(), (std::vector<Raised>{{std::string(control::material), Event::FocusGained, 1},
                                           {std::string(control::material), Event::Chosen, 1}}));
    form.chooseItem(control::material, 1);
    form.chooseItem(control::material, 3); // no such item
    EXPECT_TRUE(take().empty());

    // Starting at item 1, +1 moves to 2 and raises. Another +1 stays on 2, the last item, and
    // raises nothing. −5 clamps to 0 and raises, and −1 at 0 raises nothing.
    const struct {
        int step, expected;
        bool raised;
    } arrows[] = {{1, 2, true}, {1, 2, false}, {-5, 0, true}, {-1, 0, false}};
    for (const auto& arrow : arrows) {
        form.pressArrow(control::material, arrow.step);
        EXPECT_EQ(form.chosenItem(control::material), arrow.expected) << arrow.step;
        EXPECT_EQ(take().size(), arrow.raised ? 1u : 0u) << arrow.step;
    }
    // With 3 items, index 7 leaves nothing chosen, and asking a non-choice control such as 编辑框1
    // also gives −1.
    form.showChoices(control::material, items, 7); // past the items: none chosen
    EXPECT_EQ(form.chosenItem(control::material), -1);
    EXPECT_EQ(form.chosenItem("编辑框1"), -1);
    EXPECT_TRUE(take().empty());
}

// The handler already sees the new page. Clicking the shown page raises again, while 14 (past
// pages 0..13) and −1 raise nothing. The focus stays on 编辑框1 although its page is now hidden.
TEST_F(FormEvents, TabClickChangesThePageNotTheFocus) {
    int pageSeen = -1;
    on("选择夹1", Event::TabClicked, [&](FormInterface& f) { pageSeen = f.currentTab("选择夹1"); });
    form.setFocus("编辑框1");
    take();
    form.clickTab("选择夹1", 1);
    EXPECT_EQ(pageSeen, 1);
    EXPECT_TRUE(form.isOnCurrentPage("编辑框63"));
    EXPECT_FALSE(form.isOnCurrentPage("编辑框1"));
    form.clickTab("选择夹1", 1); // the page already shown still raises
    form.clickTab("选择夹1", 14);
    form.clickTab("选择夹1", -1);
    EXPECT_EQ(take(), (std::vector<Raised>{{"选择夹1", Event::TabClicked, 1},
                                           {"选择夹1", Event::TabClicked, 1}}));
    EXPECT_EQ(form.focusedControl(), "编辑框1");
    EXPECT_EQ(form.currentTab("选择夹1"), 1);
}

TEST_F(FormEvents, TabAndEnterWalkTheCycleAndWrap) {
    struct Step {
        std::string_view from;
        void (HeadlessForm::*key)();
        std::string_view to;
    };
    const Step steps[] = {
        {"编辑框1", &HeadlessForm::pressTab, "编辑框4"},
        {"编辑框2", &HeadlessForm::pressTab, "编辑框1"},
        {"编辑框2", &HeadlessForm::pressEnter, "编辑框1"},
        {"编辑框1", &HeadlessForm::pressShiftTab, "编辑框2"},
        {"编辑框63", &HeadlessForm::pressEnter, "超级列表框1"},
        {"超级列表框1", &HeadlessForm::pressShiftTab, "编辑框63"},
        {"编辑框42", &HeadlessForm::pressTab, "编辑框41"},
        {"编辑框5", &HeadlessForm::pressTab, "编辑框1"}, // an output: the page's cycle
        {"编辑框5", &HeadlessForm::pressShiftTab, "编辑框2"},
        {"编辑框46", &HeadlessForm::pressEnter, "编辑框8"}, // inside a group box
    };
    for (const Step& step : steps) {
        // setFocus on the control that already holds the focus is silent. Without this detour,
        // step 4 would start on 编辑框1, where step 3 ended, and raise nothing to clear.
        form.setFocus("编辑框96"); // away from every cycle tested here
        form.setFocus(step.from);
        take();
        (form.*step.key)();
        // Each key press must move the focus and raise exactly one FocusGained, for the target.
        EXPECT_EQ(form.focusedControl(), step.to) << step.from;
        EXPECT_EQ(take(), (std::vector<Raised>{{std::string(step.to), Event::FocusGained, 1}}));
    }
    // A form with no focus ignores Tab and leaves the focus empty.
    HeadlessForm unfocused([](FormInterface&, ControlName, Event) {});
    unfocused.pressTab();
    EXPECT_EQ(unfocused.focusedControl(), "");
}

// The hook rewrites the same text, and every write raises TextChanged, so the recursion runs until
// the form stops it at kMaxNesting. Exactly kMaxNesting events are logged.
TEST_F(FormEvents, RunawayHandlersAreCutOff) {
    on("编辑框63", Event::TextChanged, [](FormInterface& f) { f.writeText("编辑框63", "1"); });
    form.writeText("编辑框63", "1");
    EXPECT_EQ(form.deepestNesting(), HeadlessForm::kMaxNesting);
    EXPECT_EQ(int(take().size()), HeadlessForm::kMaxNesting);
}

// 2, 3 and 0 read back as written, while 1 reads back 0. 7 and −1, each written while the state is
// 3, read back 3.
TEST_F(FormEvents, WindowOperations) {
    const struct {
        int written, read;
    } states[] = {{2, 2}, {1, 0}, {3, 3}, {7, 3}, {-1, 3}, {0, 0}};
    for (const auto& s : states) {
        form.setWindowState(s.written);
        EXPECT_EQ(form.windowState(), s.read) << s.written;
    }
    form.setAlwaysOnTop(true);
    EXPECT_TRUE(form.alwaysOnTop());
    form.setTextColour("标签36", 0xFF0000);
    EXPECT_EQ(form.textColour("标签36"), 0xFF0000u);
    // An unknown label reports kNoColour instead of failing.
    EXPECT_EQ(form.textColour("标签999"), kNoColour);
    form.clickCheckBox("选择框1");
    EXPECT_TRUE(form.isChecked("选择框1"));
    form.clickControl("按钮_复制");
    form.pressControl("计算器");
    form.moveMouse("标签37");
    // Clicking the check box raises LeftPressed, like pressing 计算器; the button raises Clicked and
    // a mouse move raises MouseMoved.
    EXPECT_EQ(take(), (std::vector<Raised>{{"选择框1", Event::LeftPressed, 1},
                                           {"按钮_复制", Event::Clicked, 1},
                                           {"计算器", Event::LeftPressed, 1},
                                           {"标签37", Event::MouseMoved, 1}}));
    // The form's clipboard records every text set on it, in order.
    form.clipboard().setText("壹元整");
    EXPECT_EQ(form.recordedClipboard().texts, std::vector<std::string>{"壹元整"});
}

// Out-of-range rows or columns, non-table controls and unknown names give empty, −1 or 0, and
// actions on unknown names raise nothing.
TEST_F(FormEvents, BadInputHasDefinedResults) {
    EXPECT_EQ(form.itemText("超级列表框1", -1, 0), "");
    EXPECT_EQ(form.itemText("超级列表框1", 1 << 30, 0), "");
    EXPECT_EQ(form.itemText("超级列表框1", 0, 99), "");
    EXPECT_EQ(form.itemText("编辑框1", 0, 0), "");
    EXPECT_EQ(form.currentItem("nothing"), -1);
    EXPECT_EQ(form.currentTab("nothing"), -1);
    EXPECT_EQ(form.rowCount("nothing"), 0);
    form.clickRow("nothing", 0);
    form.clickTab("nothing", 0);
    form.pressArrow("nothing", 1);
    form.clickField("nothing");
    EXPECT_TRUE(take().empty());

    // 1 << 20 is 1048576 bytes of '7', each one unit, so the caret after pasting sits at 1048576.
    const std::string huge(1 << 20, '7');
    form.clickField("编辑框63");
    form.paste(huge);
    EXPECT_EQ(form.readText("编辑框63").size(), huge.size());
    EXPECT_EQ(form.caretPosition("编辑框63"), 1 << 20);
    // Invalid bytes stay in the text, each a unit of its own, two wide as in textLength.
    const std::string_view mixed = "\xC3(\xE2\x82\xF0\x9F\x98\x80\x80中\xEF\xBC\x93 ";
    form.writeText("编辑框63", mixed);
    EXPECT_EQ(form.readText("编辑框63"), mixed);
    selectWholeText(form, "编辑框63");
    EXPECT_EQ(form.selection("编辑框63").start, 0);
    EXPECT_EQ(form.selection("编辑框63").length, textLength(mixed));
    form.setSelection("编辑框63", 0, 0);
    // An empty selection at textLength puts the caret at the very end, so the backspaces below
    // remove whole units from the end.
    form.setSelection("编辑框63", textLength(mixed), 0);
    for (int i = 0; i < 8; ++i) {
        form.pressBackspace();
    }
    // After eight backspaces only the leading byte is left.
    EXPECT_EQ(form.readText("编辑框63"), "\xC3");
}

// Constructed with no handler argument. Showing still focuses 编辑框1, and a nesting depth of at
// least 1 shows that events were dispatched.
TEST(HeadlessFormWithBindings, StartsAndShows) {
    HeadlessForm form;
    form.show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.focusedControl(), "编辑框1");
    EXPECT_GE(form.deepestNesting(), 1);
}

} // namespace
} // namespace steel
