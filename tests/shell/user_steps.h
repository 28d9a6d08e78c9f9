// A user's steps as data, played on the headless form or, as a user does it with Qt's own
// mouse and key events, on the real window: the parity stories and the soak share them.
#pragma once

#include "window_driver.h"

#include "pages/headless_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace steel {

inline constexpr std::string_view kCopyButton = "按钮_复制";

struct Step {
    enum Kind {
        Type,      // keys into whatever holds the focus
        Paste,     // one paste into the focus
        Backspace, //
        Field,     // click an edit box right of its text
        Row,       // click a table row; a row outside the table clicks its empty part
        Arrow,     // arrow keys in the focused table
        Tab,       // click a page's tab
        Key,       // Tab, Shift+Tab or Enter
        Button,    // click a button
        Write,     // a write by page logic, not by the user
        Expect,    // both forms show this text
    } kind;
    std::string_view control{};
    int number = 0;
    std::string text{};
};

enum KeyName { kTab, kShiftTab, kEnter };

inline Step type(std::string text) {
    return {Step::Type, {}, 0, std::move(text)};
}
inline Step paste(std::string text) {
    return {Step::Paste, {}, 0, std::move(text)};
}
inline Step backspace() {
    return {Step::Backspace};
}
inline Step clickField(std::string_view box) {
    return {Step::Field, box};
}
inline Step clickRow(std::string_view table, int row) {
    return {Step::Row, table, row};
}
inline Step arrow(std::string_view table, int step) {
    return {Step::Arrow, table, step};
}
inline Step clickTab(std::string_view tabControl, int page) {
    return {Step::Tab, tabControl, page};
}
inline Step press(KeyName key) {
    return {Step::Key, {}, key};
}
inline Step clickButton(std::string_view button) {
    return {Step::Button, button};
}
inline Step write(std::string_view box, std::string text) {
    return {Step::Write, box, 0, std::move(text)};
}
inline Step expect(std::string_view box, std::string text) {
    return {Step::Expect, box, 0, std::move(text)};
}

// The story's step on the headless form.
inline void play(HeadlessForm& form, const Step& step) {
    switch (step.kind) {
    case Step::Type:
        form.typeText(step.text);
        break;
    case Step::Paste:
        form.paste(step.text);
        break;
    case Step::Backspace:
        form.pressBackspace();
        break;
    case Step::Field:
        form.clickField(step.control);
        break;
    case Step::Row:
        form.clickRow(step.control, step.number);
        break;
    case Step::Arrow:
        form.pressArrow(step.control, step.number);
        break;
    case Step::Tab:
        form.clickTab(step.control, step.number);
        break;
    case Step::Key:
        step.number == kTab        ? form.pressTab()
        : step.number == kShiftTab ? form.pressShiftTab()
                                   : form.pressEnter();
        break;
    case Step::Button:
        form.clickControl(step.control);
        break;
    case Step::Write:
        form.writeText(step.control, step.text);
        break;
    case Step::Expect:
        break;
    }
}

// The same step on the window, as a user does it.
inline void play(testing::WindowDriver& window, const Step& step) {
    switch (step.kind) {
    case Step::Type:
        window.type(step.text);
        break;
    case Step::Paste:
        window.paste(step.text);
        break;
    case Step::Backspace:
        window.press(Qt::Key_Backspace);
        break;
    case Step::Field:
        window.clickField(step.control);
        break;
    case Step::Row:
        window.clickRow(step.control, step.number);
        break;
    case Step::Arrow:
        EXPECT_EQ(window.form.focusedControl(), step.control) << "arrows go to the focus";
        for (int i = 0; i < std::abs(step.number); ++i) {
            window.press(step.number > 0 ? Qt::Key_Down : Qt::Key_Up);
        }
        break;
    case Step::Tab:
        window.clickTab(step.control, step.number);
        break;
    case Step::Key:
        step.number == kTab        ? window.press(Qt::Key_Tab)
        : step.number == kShiftTab ? window.press(Qt::Key_Backtab, Qt::ShiftModifier)
                                   : window.press(Qt::Key_Return);
        break;
    case Step::Button:
        window.clickControl(step.control);
        break;
    case Step::Write:
        window.form.writeText(step.control, step.text);
        break;
    case Step::Expect:
        break;
    }
}

// One line for a report of the steps that led to a failure.
inline std::string shortened(const std::string& text) {
    constexpr std::size_t kShown = 24;
    if (text.size() <= kShown) {
        return '"' + text + '"';
    }
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut; // not inside a character
    }
    return '"' + text.substr(0, cut) + "\"... (" + std::to_string(text.size()) + " bytes)";
}

inline std::string describe(const Step& step) {
    const std::string control(step.control);
    switch (step.kind) {
    case Step::Type:
        return "type " + shortened(step.text);
    case Step::Paste:
        return "paste " + shortened(step.text);
    case Step::Backspace:
        return "Backspace";
    case Step::Field:
        return "click field " + control;
    case Step::Row:
        return "click row " + std::to_string(step.number) + " of " + control;
    case Step::Arrow:
        return std::string(step.number > 0 ? "Down" : "Up") + " in " + control;
    case Step::Tab:
        return "click tab " + std::to_string(step.number) + " of " + control;
    case Step::Key:
        return step.number == kTab ? "Tab" : step.number == kShiftTab ? "Shift+Tab" : "Enter";
    case Step::Button:
        return "click " + control;
    case Step::Write:
        return "write " + shortened(step.text) + " into " + control;
    case Step::Expect:
        return "expect " + shortened(step.text) + " in " + control;
    }
    return {};
}

} // namespace steel
