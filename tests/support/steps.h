// A user's steps as data: what the user does and what the user then sees. The page stories,
// the parity of the headless form with the real window, the soak and the fuzz target all speak
// this one vocabulary; play() performs a step on the headless form or through the driver of a
// real window (window_driver.h here and in tests/win32/); user_story.h checks what a step
// expects.
#pragma once

#include "pages/controls.h"
#include "tests/support/headless_form.h"
#include "tests/support/key_names.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace steel::testing {

inline constexpr std::string_view kCopyButton = "按钮_复制";

struct Step {
    enum Kind {
        Type,            // keys into whatever holds the focus; a named control must hold it
        Paste,           // one paste into the focus; a named control must hold it
        Backspace,       //
        Field,           // click an edit box right of its text
        Row,             // click a table row; a row outside the table clicks its empty part
        Arrow,           // arrow keys in the focused table or choice control
        Choose,          // click a choice control, then an item of its list
        Tab,             // click a page's tab
        Key,             // Tab, Shift+Tab or Enter
        Button,          // click a button
        AddKey,          // the key of 加入清单, Ctrl+J
        TrayClick,       // the tray icon clicked
        TrayDoubleClick, //
        Minimise,        // the window's frame: minimised, maximised, dragged
        Maximise,        //
        MoveWindow,      //
        Write,           // a write by page logic, not by the user
        Expect,          // the field shows this text
        Focus,           // this control holds the focus
        Cell,            // the table's cell (row `number`, `column`) shows this text
    } kind;
    ControlName control{};
    int number = 0;
    std::string text{};
    int column = 0;
};

struct Story {
    std::string name;
    std::vector<Step> steps;
};

inline void PrintTo(const Story& story, std::ostream* out) {
    *out << story.name;
}

inline Step type(std::string_view text) {
    return {Step::Type, {}, 0, std::string(text)};
}
// Typed into `box`, which holds the focus.
inline Step type(ControlName box, std::string_view text) {
    return {Step::Type, box, 0, std::string(text)};
}
inline Step paste(std::string_view text) {
    return {Step::Paste, {}, 0, std::string(text)};
}
inline Step paste(ControlName box, std::string_view text) {
    return {Step::Paste, box, 0, std::string(text)};
}
inline Step backspace() {
    return {Step::Backspace};
}
inline Step clickField(ControlName box) {
    return {Step::Field, box};
}
inline Step clickRow(ControlName table, int row) {
    return {Step::Row, table, row};
}
inline Step arrow(ControlName table, int step) {
    return {Step::Arrow, table, step};
}
inline Step choose(ControlName choice, int item) {
    return {Step::Choose, choice, item};
}
inline Step clickTab(ControlName tabControl, int page) {
    return {Step::Tab, tabControl, page};
}
inline Step press(KeyName key) {
    return {Step::Key, {}, key};
}
inline Step clickButton(ControlName button) {
    return {Step::Button, button};
}
inline Step pressAddKey() {
    return {Step::AddKey};
}
inline Step trayClick() {
    return {Step::TrayClick};
}
inline Step trayDoubleClick() {
    return {Step::TrayDoubleClick};
}
inline Step minimise() {
    return {Step::Minimise};
}
inline Step maximise() {
    return {Step::Maximise};
}
inline Step moveWindow() {
    return {Step::MoveWindow};
}
// A write made by page logic, not by the user: it raises the field's text-changed event.
inline Step write(ControlName box, std::string_view text) {
    return {Step::Write, box, 0, std::string(text)};
}
inline Step expect(ControlName box, std::string_view text) {
    return {Step::Expect, box, 0, std::string(text)};
}
inline Step expectFocus(ControlName control) {
    return {Step::Focus, control};
}
inline Step expectCell(ControlName table, int row, int column, std::string_view text) {
    return {Step::Cell, table, row, std::string(text), column};
}

// The step played on the headless form or on a window's driver, which offer the user's actions
// under the same names; expectations do nothing here.
template <typename Driver> void play(Driver& driver, const Step& step) {
    switch (step.kind) {
    case Step::Type:
        driver.typeText(step.text);
        break;
    case Step::Paste:
        driver.paste(step.text);
        break;
    case Step::Backspace:
        driver.pressBackspace();
        break;
    case Step::Field:
        driver.clickField(step.control);
        break;
    case Step::Row:
        driver.clickRow(step.control, step.number);
        break;
    case Step::Arrow:
        driver.pressArrow(step.control, step.number);
        break;
    case Step::Choose:
        driver.chooseItem(step.control, step.number);
        break;
    case Step::Tab:
        driver.clickTab(step.control, step.number);
        break;
    case Step::Key:
        isPageKey(step.number)     ? driver.pressPageKey(KeyName(step.number))
        : step.number == kTab      ? driver.pressTab()
        : step.number == kShiftTab ? driver.pressShiftTab()
                                   : driver.pressEnter();
        break;
    case Step::Button:
        driver.clickControl(step.control);
        break;
    case Step::AddKey:
        driver.pressCtrl(findControl(control::addToQuote)->key);
        break;
    case Step::TrayClick:
        driver.trayClick();
        break;
    case Step::TrayDoubleClick:
        driver.trayDoubleClick();
        break;
    case Step::Minimise:
        driver.minimise();
        break;
    case Step::Maximise:
        driver.maximise();
        break;
    case Step::MoveWindow:
        driver.moveWindow();
        break;
    case Step::Write:
        driver.writeText(step.control, step.text);
        break;
    case Step::Expect:
    case Step::Focus:
    case Step::Cell:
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
    const std::string into = control.empty() ? std::string() : " into " + control;
    switch (step.kind) {
    case Step::Type:
        return "type " + shortened(step.text) + into;
    case Step::Paste:
        return "paste " + shortened(step.text) + into;
    case Step::Backspace:
        return "Backspace";
    case Step::Field:
        return "click field " + control;
    case Step::Row:
        return "click row " + std::to_string(step.number) + " of " + control;
    case Step::Arrow:
        return std::string(step.number > 0 ? "Down" : "Up") + " in " + control;
    case Step::Choose:
        return "choose item " + std::to_string(step.number) + " of " + control;
    case Step::Tab:
        return "click tab " + std::to_string(step.number) + " of " + control;
    case Step::Key: {
        constexpr const char* kNames[] = {
            "Tab", "Shift+Tab", "Enter", "Ctrl+Tab", "Ctrl+Shift+Tab", "Ctrl+PgDn", "Ctrl+PgUp"};
        return kNames[std::clamp(step.number, 0, int(std::size(kNames)) - 1)];
    }
    case Step::Button:
        return "click " + control;
    case Step::AddKey:
        return "Ctrl+J";
    case Step::TrayClick:
        return "click the tray icon";
    case Step::TrayDoubleClick:
        return "double-click the tray icon";
    case Step::Minimise:
        return "minimise";
    case Step::Maximise:
        return "maximise";
    case Step::MoveWindow:
        return "move the window";
    case Step::Write:
        return "write " + shortened(step.text) + " into " + control;
    case Step::Expect:
        return "expect " + shortened(step.text) + " in " + control;
    case Step::Focus:
        return "expect the focus on " + control;
    case Step::Cell:
        return "expect " + shortened(step.text) + " in row " + std::to_string(step.number) +
               ", column " + std::to_string(step.column) + " of " + control;
    }
    return {};
}

} // namespace steel::testing
