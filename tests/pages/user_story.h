// User stories on the headless form: a list of steps (what the user does, what the user then
// sees), run in order. A failed expectation names its story and step.
#pragma once

#include "pages/headless_form.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace steel::testing {

struct Step {
    enum Kind { Tab, Row, Field, Type, Paste, Arrow, Key, Write, Expect, Focus } kind;
    std::string_view control;
    int number = 0;
    std::string_view text = {};
};

inline Step clickTab(std::string_view tabControl, int page) {
    return {Step::Tab, tabControl, page};
}
inline Step clickRow(std::string_view table, int row) {
    return {Step::Row, table, row};
}
inline Step clickField(std::string_view box) {
    return {Step::Field, box};
}
inline Step type(std::string_view box, std::string_view text) {
    return {Step::Type, box, 0, text};
}
inline Step paste(std::string_view box, std::string_view text) {
    return {Step::Paste, box, 0, text};
}
inline Step arrow(std::string_view table, int step) {
    return {Step::Arrow, table, step};
}
enum Key { kTabKey, kShiftTabKey, kEnterKey };
inline Step press(Key key) {
    return {Step::Key, {}, key};
}
// A write made by page logic, not by the user: it raises the field's text-changed event.
inline Step write(std::string_view box, std::string_view text) {
    return {Step::Write, box, 0, text};
}
inline Step expect(std::string_view box, std::string_view text) {
    return {Step::Expect, box, 0, text};
}
inline Step expectFocus(std::string_view control) {
    return {Step::Focus, control};
}

struct Story {
    std::string_view name;
    std::vector<Step> steps;
};

// Nesting of events a story may reach, counted with unbound events: a tab handler's setFocus
// raises a focus handler, whose in-place evaluation raises the length's text-changed, whose
// recompute writes an output, which raises that output's text-changed.
inline constexpr int kNestingBound = 4;

inline void runStory(HeadlessForm& form, const Story& story) {
    int index = 0;
    for (const Step& step : story.steps) {
        SCOPED_TRACE(std::string(story.name) + ", step " + std::to_string(index++));
        switch (step.kind) {
        case Step::Tab:
            form.clickTab(step.control, step.number);
            break;
        case Step::Row:
            form.clickRow(step.control, step.number);
            break;
        case Step::Field:
            form.clickField(step.control);
            break;
        case Step::Type: // into the focus, which the story names
            EXPECT_EQ(form.focusedControl(), step.control);
            form.typeText(step.text);
            break;
        case Step::Paste:
            EXPECT_EQ(form.focusedControl(), step.control);
            form.paste(step.text);
            break;
        case Step::Arrow:
            form.pressArrow(step.control, step.number);
            break;
        case Step::Key:
            if (step.number == kTabKey) {
                form.pressTab();
            } else if (step.number == kShiftTabKey) {
                form.pressShiftTab();
            } else {
                form.pressEnter();
            }
            break;
        case Step::Write:
            form.writeText(step.control, step.text);
            break;
        case Step::Expect:
            EXPECT_EQ(form.readText(step.control), step.text) << "field " << step.control;
            break;
        case Step::Focus:
            EXPECT_EQ(form.focusedControl(), step.control);
            break;
        }
    }
    EXPECT_LE(form.deepestNesting(), kNestingBound) << story.name;
}

inline void PrintTo(const Story& story, std::ostream* out) {
    *out << story.name;
}

} // namespace steel::testing
