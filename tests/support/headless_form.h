// A FormInterface without a window, built from the window definition, for tests and the fuzz
// target: it holds texts, focus, selections, list rows, current tabs, label colours and window
// state, raises events through the event model exactly as the window does, and offers the
// user's actions (type, click, press a key) and what the user then sees.
#pragma once

#include "pages/bindings.h"
#include "pages/event_model.h"
#include "pages/figure.h"
#include "pages/form_definition.h"
#include "pages/form_interface.h"
#include "pages/quote_book.h"
#include "pages/row_table.h"
#include "tests/support/key_names.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace steel {

class RecordingClipboard final : public Clipboard {
  public:
    void setText(std::string_view utf8) override { texts.emplace_back(utf8); }
    std::vector<std::string> texts;
};

class HeadlessForm final : public FormInterface {
  public:
    // Where the form sends each event; the default runs the program's bindings.
    using EventRoute = EventModel::EventRoute;

    HeadlessForm(); // every event through dispatch() and the bindings table
    explicit HeadlessForm(EventRoute route); // tests of the event model with their own handlers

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
    // Platform operations, recorded instead of performed. Once endProgram has run, the
    // program is ending: no further event reaches a handler.
    // False when the test took the desktop's programs away (setProgramsInstalled).
    bool startProgram(ExternalProgram program) override;
    void popupTrayMenu() override;
    void endProgram(int exitCode) override;

    // The user's actions. Keys go to the edit box that holds the focus; they do nothing on a
    // read-only output, a table or when nothing holds the focus.
    void show();                          // setVisible(true), then setFocus(kFirstFocus)
    void typeText(std::string_view text); // key by key: one text change per character
    void paste(std::string_view text);    // one change
    void pressBackspace();                // deletes the selection or the character before the caret
    void clickField(ControlName box);     // focus first, then the caret to the end
    void clickRow(ControlName table, int row); // a row outside the table clicks the empty part
    // Moves the selection; raises nothing, but RowClicked on a list of provided rows. On a
    // choice control, moves its choice as its arrow keys do (clamped to its items), raising
    // Chosen where the choice changed.
    void pressArrow(ControlName table, int step);
    // A click on a choice control (which takes the focus) and on an item of its list; Chosen
    // where the item is another than the one chosen. An index past the items chooses nothing.
    void chooseItem(ControlName choice, int index);
    void clickTab(ControlName tabControl, int page); // page out of range: nothing
    void pressTab();
    void pressShiftTab();
    void pressEnter();
    void pressPageKey(testing::KeyName key);  // Ctrl+Tab and its kin
    void pressCtrl(char letter);              // Ctrl and a capital letter
    void clickControl(ControlName control);   // Clicked: a button (when enabled), a picture, a
                                              // label
    void pressControl(ControlName control);   // LeftPressed on a label or picture
    void clickCheckBox(ControlName checkBox); // LeftPressed, then the check mark toggles
    void moveMouse(ControlName over);         // MouseMoved over a label or the window's surface
                                              // (kMainWindow)
    // The tray icon and the window frame.
    void trayClick();       // left button released on the tray icon (type 1)
    void trayDoubleClick(); // types 1, 2 and 1: the second release follows the double click
    void trayRightClick();  // type 3: opens the tray menu
    void chooseMenu(ControlName item); // kMenuClose or kMenuOpen, chosen in the open menu
    void minimise();   // title-bar button, shown window only: state 2, then WindowMoved
    void maximise();   // shown window only: state 3, then WindowMoved
    void moveWindow(); // dragged by its title bar: WindowMoved, state unchanged
    void setSystemTray(bool shown) { systemTray_ = shown; } // a desktop with or without a tray
    void setProgramsInstalled(bool installed) { programsInstalled_ = installed; }
    bool hasSystemTray() const override { return systemTray_; }
    void setEnabled(ControlName button, bool enabled) override;
    void markRefused(ControlName box, bool refused) override {
        if (refused) {
            refused_.emplace(box);
        } else if (const auto found = refused_.find(box); found != refused_.end()) {
            refused_.erase(found);
        }
    }
    bool isMarkedRefused(ControlName box) const { return refused_.contains(box); }
    void showTip(ControlName control, std::string_view text) override {
        tips_[std::string(control)] = std::string(text);
    }
    void setLabelText(ControlName label, std::string_view text) override {
        labelTexts_[std::string(label)] = std::string(text);
    }
    void setTabTitle(ControlName tabControl, int page, std::string_view title) override {
        tabTitles_[{std::string(tabControl), page}] = std::string(title);
    }
    // The quote list, in memory only.
    QuoteBook* quoteBook() override { return &quoteBook_; }
    void quoteRowsChanged(ControlName list, int selectedRow) override;
    // Rows page logic provides: kept as given, read back by currentItem and itemText.
    void showRows(ControlName list, const RowTable& rows, int selectedRow) override;
    void showFigure(ControlName drawing, const Figure& figure) override;
    const Figure& figureOf(ControlName drawing) const;
    const RowTable& rowsOf(ControlName list) const;
    // Items a choice control offers, as page logic last showed them; the chosen one's index.
    void showChoices(ControlName choice, std::span<const std::string> items, int chosen) override;
    int chosenItem(ControlName choice) const override;
    std::vector<std::string> choicesOf(ControlName choice) const;
    // Recorded instead of asking for a file or showing a preview. The user picks the offered
    // name in kExportFolder, unless the test has the user cancel or the writing fail.
    static constexpr std::string_view kExportFolder = "/home/salesperson/Documents/";
    Exported exportFile(std::string_view suggestedName, std::string_view bytes) override;
    void setExportOutcome(Exported::Outcome outcome) { exportOutcome_ = outcome; }
    void printQuoteList() override { ++printPreviews_; }
    // A fixed day, so that the names offered for the list do not follow the machine's clock.
    std::chrono::year_month_day today() const override { return today_; }
    void setToday(std::chrono::year_month_day day) { today_ = day; }

    // What the user sees.
    std::string focusedControl() const;
    std::uint32_t textColour(ControlName label) const; // kNoColour for an unknown label
    bool alwaysOnTop() const;
    bool isChecked(ControlName checkBox) const;
    TextSelection selection(ControlName box) const;
    int caretPosition(ControlName box) const; // textLength units from the start
    int rowCount(ControlName table) const;
    // Whether the control lies on pages that are all current (ignores the window's visibility).
    bool isOnCurrentPage(ControlName control) const;
    bool isEnabled(ControlName control) const override { return !disabled_.contains(control); }
    // A label's text as last written, else as the definition gives it; shown for an overlay
    // only when not empty.
    std::string labelText(ControlName label) const;
    // A tab's title as last set, else as the definition gives it.
    std::string tabTitle(ControlName tabControl, int page) const;
    // The last tip shown at the control; empty when none.
    std::string tipOf(ControlName control) const {
        const auto found = tips_.find(control);
        return found == tips_.end() ? std::string() : found->second;
    }
    struct ExportedFile {
        std::string suggestedName;
        std::string bytes;
    };
    const std::vector<ExportedFile>& exportedFiles() const { return exported_; }
    int printPreviews() const { return printPreviews_; }
    const RecordingClipboard& recordedClipboard() const { return clipboard_; }
    const std::vector<ExternalProgram>& startedPrograms() const { return startedPrograms_; }
    int trayMenuPopups() const { return trayMenuPopups_; }
    std::optional<int> exitCode() const { return exitCode_; } // set once the program ends
    // The deepest nesting of handlers seen so far (a handler inside a handler counts 2).
    int deepestNesting() const { return events_.deepestNesting(); }
    static constexpr int kMaxNesting = EventModel::kMaxNesting;

  private:
    struct EditState {
        std::string text;       // always valid UTF-8
        std::size_t anchor = 0; // byte offsets of the selection; caret at its end
        std::size_t caret = 0;
        bool readOnly = false;
    };

    void raise(ControlName control, Event event) { events_.raise(*this, control, event); }
    EditState* editBox(ControlName box);
    const EditState* editBox(ControlName box) const;
    EditState* focusedEditable();
    void replaceSelection(EditState& box, std::string_view text);
    void pressFocusKey(FocusKey key) { events_.pressFocusKey(*this, focus_, key); }
    void changeWindowState(int state);
    void changeChoice(ControlName choice, int index);

    struct ChoiceState {
        std::vector<std::string> items;
        int chosen = -1;
    };

    EventModel events_;
    std::map<std::string, EditState, std::less<>> edits_;
    std::map<std::string, int, std::less<>> selectedRows_;
    std::map<std::string, RowTable, std::less<>> providedRows_;
    std::map<std::string, Figure, std::less<>> figures_;
    std::map<std::string, ChoiceState, std::less<>> choices_;
    std::map<std::string, int, std::less<>> currentTabs_;
    std::map<std::string, std::uint32_t, std::less<>> labelColours_;
    std::map<std::string, bool, std::less<>> checked_;
    std::set<std::string, std::less<>> disabled_;
    std::map<std::string, std::string, std::less<>> tips_;
    std::set<std::string, std::less<>> refused_;
    std::map<std::string, std::string, std::less<>> labelTexts_;
    std::map<std::pair<std::string, int>, std::string> tabTitles_;
    Exported::Outcome exportOutcome_ = Exported::Outcome::Written;
    bool programsInstalled_ = true;
    QuoteBook quoteBook_;
    std::vector<ExportedFile> exported_;
    int printPreviews_ = 0;
    std::chrono::year_month_day today_{std::chrono::year{2026}, std::chrono::December,
                                       std::chrono::day{13}};
    std::string focus_;
    bool visible_ = false;
    int windowState_ = kStateNormal;
    bool onTop_ = false;
    bool systemTray_ = true;
    RecordingClipboard clipboard_;
    std::vector<ExternalProgram> startedPrograms_;
    int trayMenuPopups_ = 0;
    std::optional<int> exitCode_;
};

} // namespace steel
