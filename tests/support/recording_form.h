// A form without events for testing one handler's own steps: texts in a map, a focus owner,
// scripted current tabs and table rows. It records, in order, every setFocus, writeText,
// setSelection and currentItem call, and never runs a nested handler.
#pragma once

#include "pages/form_interface.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace steel::testing {

class RecordingForm final : public FormInterface {
  public:
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, int, std::less<>> tabs;
    std::map<std::string, int, std::less<>> selectedRows;
    std::map<std::pair<int, int>, std::string> cells; // one table is enough per test
    std::string focus;
    std::set<std::string, std::less<>> disabled;
    mutable std::vector<std::string> log;

    bool isEnabled(ControlName control) const override { return !disabled.contains(control); }

    std::string readText(ControlName box) const override {
        const auto found = texts.find(box);
        return found == texts.end() ? std::string{} : found->second;
    }
    void writeText(ControlName box, std::string_view text) override {
        texts[std::string(box)] = std::string(text);
        log.push_back("write " + std::string(box) + " " + std::string(text));
    }
    bool hasFocus(ControlName control) const override { return focus == control; }
    void setFocus(ControlName control) override {
        focus = control;
        log.push_back("focus " + std::string(control));
    }
    void setSelection(ControlName box, int start, int length) override {
        log.push_back("select " + std::string(box) + " " + std::to_string(start) + " " +
                      std::to_string(length));
    }
    int currentTab(ControlName tabControl) const override {
        const auto found = tabs.find(tabControl);
        return found == tabs.end() ? 0 : found->second;
    }
    int currentItem(ControlName table) const override {
        log.push_back("currentItem " + std::string(table));
        const auto found = selectedRows.find(table);
        return found == selectedRows.end() ? -1 : found->second;
    }
    std::string itemText(ControlName, int row, int column) const override {
        const auto found = cells.find({row, column});
        return found == cells.end() ? std::string{} : found->second;
    }
    void setTextColour(ControlName, std::uint32_t) override {}
    bool isVisible() const override { return true; }
    void setVisible(bool) override {}
    int windowState() const override { return 0; }
    void setWindowState(int) override {}
    void setAlwaysOnTop(bool) override {}
    Clipboard& clipboard() override { return clipboard_; }

    // The log entries that start with `prefix`, in order.
    std::vector<std::string> entries(std::string_view prefix) const {
        std::vector<std::string> chosen;
        for (const std::string& entry : log) {
            if (entry.starts_with(prefix)) {
                chosen.push_back(entry);
            }
        }
        return chosen;
    }

  private:
    struct NoClipboard final : Clipboard {
        void setText(std::string_view) override {}
    } clipboard_;
};

} // namespace steel::testing
