// User stories on the headless form: steps of the one vocabulary run in order, and what each
// step expects checked. A failed expectation names its story and step.
#pragma once

#include "tests/support/steps.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace steel::testing {

// What the step expects of a form whose focus is on `focus`: the text of an Expect, the
// control of a Focus, the named focus of a Type or a Paste (checked before the keys go in).
inline void checkStep(const FormInterface& form, std::string_view focus, const Step& step) {
    switch (step.kind) {
    case Step::Type:
    case Step::Paste:
        if (!step.control.empty()) {
            EXPECT_EQ(focus, step.control) << describe(step);
        }
        break;
    case Step::Expect:
        EXPECT_EQ(form.readText(step.control), step.text) << "field " << step.control;
        break;
    case Step::Focus:
        EXPECT_EQ(focus, step.control);
        break;
    case Step::Cell:
        EXPECT_EQ(form.itemText(step.control, step.number, step.column), step.text)
            << describe(step);
        break;
    default:
        break;
    }
}

// Nesting of events a story may reach, counted with unbound events: a tab handler's setFocus
// raises a focus handler, whose in-place evaluation raises the length's text-changed, whose
// recompute writes an output, which raises that output's text-changed.
inline constexpr int kNestingBound = 4;

inline void runStory(HeadlessForm& form, const Story& story) {
    int index = 0;
    for (const Step& step : story.steps) {
        SCOPED_TRACE(story.name + ", step " + std::to_string(index++));
        checkStep(form, form.focusedControl(), step);
        play(form, step);
    }
    EXPECT_LE(form.deepestNesting(), kNestingBound) << story.name;
}

} // namespace steel::testing
