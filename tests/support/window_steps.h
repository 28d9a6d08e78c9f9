// The steps of the one vocabulary played on the real window as a user does them, with Qt's own
// mouse and key events.
#pragma once

#include "tests/support/steps.h"
#include "tests/support/window_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace steel::testing {

inline void play(WindowDriver& window, const Step& step) {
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
    case Step::AddKey:
        window.press(Qt::Key_J, Qt::ControlModifier);
        break;
    case Step::TrayClick:
        window.activateTray(QSystemTrayIcon::Trigger);
        break;
    case Step::TrayDoubleClick:
        window.activateTray(QSystemTrayIcon::Trigger);
        window.activateTray(QSystemTrayIcon::DoubleClick);
        break;
    case Step::Minimise:
        window.minimise();
        break;
    case Step::Maximise:
        window.maximise();
        break;
    case Step::MoveWindow:
        window.moveWindow();
        break;
    case Step::Write:
        window.form.writeText(step.control, step.text);
        break;
    case Step::Expect:
    case Step::Focus:
    case Step::Cell:
        break;
    }
}

} // namespace steel::testing
