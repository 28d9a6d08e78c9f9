// A FormInterface without a window, built from the window definition: it holds texts, focus,
// selections, list rows, current tabs, label colours and window state, raises events exactly
// as the window does, and offers the user's actions as a story (type, click, press a key).
#pragma once

#include "bindings.h"
#include "form_definition.h"
#include "form_interface.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace steel {

class RecordingClipboard final : public Clipboard {
public:
    void setText(std::string_view utf8) override { texts.emplace_back(utf8); }
    std::vector<std::string> texts;
};

class HeadlessForm final : public FormInterface {
public:
    HeadlessForm();

    // FormInterface
    std::string readText(ControlName box) const override;
    void writeText(ControlName box, std::string_view text) override;
    bool hasFocus(ControlName control) const override;
    void setFocus(ControlName control) override;
    void setSelection(ControlName box, int start, int length) override;
    int currentTab(ControlName tabControl) const override;
    int currentItem(ControlName table) const override;
    std::string itemText(ControlName table, int row, int column) const override;
    void setTextColour(ControlName label, std::uint32_t rgb) override;
    bool isVisible() const override;
    void setVisible(bool visible) override;
    int windowState() const override;
    void setWindowState(int state) override;
    void setAlwaysOnTop(bool onTop) override;
    Clipboard& clipboard() override { return clipboard_; }

    // The user's actions.
    void typeText(ControlName box, std::string_view text); // key by key, into the focus
    void paste(ControlName box, std::string_view text);    // one change
    void pressBackspace(ControlName box);
    void clickField(ControlName box);          // focus first, then the caret to the end
    void clickRow(ControlName table, int row); // a row outside the table clicks the empty part
    void pressArrow(ControlName table, int step); // moves the selection; raises nothing
    void clickTab(ControlName tabControl, int page);
    void pressTab();
    void pressShiftTab();
    void pressEnter();

    // What the user sees.
    std::string focusedControl() const;
    std::uint32_t textColour(ControlName label) const;
    bool alwaysOnTop() const;
    const RecordingClipboard& recordedClipboard() const { return clipboard_; }
    // The deepest nesting of handlers seen so far (a handler inside a handler counts 2).
    int deepestNesting() const;

private:
    // implementation details are the implementer's
    RecordingClipboard clipboard_;
};

} // namespace steel
