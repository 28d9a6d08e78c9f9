// The only way page logic reaches the window's controls. Controls are named by their form
// names ("编辑框57", "超级列表框5", "选择夹1"). Events are synchronous and nest: writeText runs
// the box's text-changed handler once before it returns (also for an unchanged text); setFocus
// runs the focus handlers before it returns and raises nothing when the control already holds
// the focus.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace steel {

using ControlName = std::string_view;

class QuoteBook;
struct RowTable;
struct Figure;

// Window states as page logic reads and writes them.
enum WindowStateCode : int {
    kStateNormal = 0,
    kStateCentred = 1,
    kStateMinimised = 2,
    kStateMaximised = 3
};

// Where the amount in capitals goes when the user presses the copy button.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void setText(std::string_view utf8) = 0;
};

// Programs the window starts on a click. Their command lines are fixed by the platform layer;
// nothing the user typed ever reaches one.
enum class ExternalProgram : std::uint8_t { Calculator, MakerWebsite, MessengerChat };

// What became of a list the user exported: written to `path`, cancelled in the dialog (no
// path), or not written to the chosen `path`.
struct Exported {
    enum class Outcome : std::uint8_t { Written, Cancelled, Failed };
    Outcome outcome = Outcome::Cancelled;
    std::string path; // UTF-8
};

class FormInterface {
  public:
    virtual ~FormInterface() = default;

    virtual std::string readText(ControlName box) const = 0;
    virtual void writeText(ControlName box, std::string_view text) = 0;
    virtual bool hasFocus(ControlName control) const = 0;
    virtual void setFocus(ControlName control) = 0;
    // start and length in textLength units; a range past the end selects to the end.
    virtual void setSelection(ControlName box, int start, int length) = 0;
    virtual int currentTab(ControlName tabControl) const = 0;
    // First selected row, -1 when none.
    virtual int currentItem(ControlName table) const = 0;
    // The empty text for a row or column that does not exist (row -1 included).
    virtual std::string itemText(ControlName table, int row, int column) const = 0;
    virtual void setTextColour(ControlName label, std::uint32_t rgb) = 0;

    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual int windowState() const = 0;
    virtual void setWindowState(int state) = 0;
    virtual void setAlwaysOnTop(bool onTop) = 0;

    virtual Clipboard& clipboard() = 0;

    // Platform operations of the resident tool; a form without them ignores the call.
    // startProgram is false when the desktop has no such program to start.
    virtual bool startProgram(ExternalProgram /*program*/) { return true; }
    virtual void popupTrayMenu() {}
    virtual void endProgram(int /*exitCode*/) {}
    // Whether the desktop shows tray icons; without one, a window hidden when minimised could
    // not be brought back.
    virtual bool hasSystemTray() const { return true; }

    // A button the user cannot press; a form without the notion ignores the call.
    virtual void setEnabled(ControlName /*button*/, bool /*enabled*/) {}
    virtual bool isEnabled(ControlName /*control*/) const { return true; }
    // A short text shown at the control as its tip, at once and until the next one; never a
    // message box.
    virtual void showTip(ControlName /*control*/, std::string_view /*text*/) {}
    // Marks an input whose text page logic refused, until page logic unmarks it; a form without
    // the notion ignores the call.
    virtual void markRefused(ControlName /*box*/, bool /*refused*/) {}
    // A label's text as page logic words it now; an overlay label is shown only while it has
    // text. Writing the text a label shows already changes nothing.
    virtual void setLabelText(ControlName /*label*/, std::string_view /*text*/) {}
    // A tab's title as page logic words it now, such as a count after the page's name.
    virtual void setTabTitle(ControlName /*tabControl*/, int /*page*/, std::string_view /*title*/) {
    }

    // A list view of provided rows (ListRows::Provided) shows these rows from now on, that row
    // selected (-1: none) and scrolled into view; currentItem and itemText then read them.
    // Nothing else ever changes its rows.
    virtual void showRows(ControlName /*list*/, const RowTable& /*rows*/, int /*selectedRow*/) {}
    // A drawing control shows this figure from now on (an empty one: nothing).
    virtual void showFigure(ControlName /*drawing*/, const Figure& /*figure*/) {}
    // A choice control (ControlKind::Choice) offers these items from now on, that one chosen
    // (-1: none, as is an index past the items). Raises nothing: only the user's choice does.
    virtual void showChoices(ControlName /*choice*/, std::span<const std::string> /*items*/,
                             int /*chosen*/) {}
    // The index of the item the choice control shows chosen; -1 when none or for another
    // control.
    virtual int chosenItem(ControlName /*choice*/) const { return -1; }

    // The quote list the window keeps; nullptr for a form without one.
    virtual QuoteBook* quoteBook() { return nullptr; }
    // The list view shows the book's rows anew, with that row selected (-1: none).
    virtual void quoteRowsChanged(ControlName /*list*/, int /*selectedRow*/) {}
    // Writes the bytes to a file the user chooses, offering the name; nothing when the user
    // cancels.
    virtual Exported exportFile(std::string_view /*suggestedName*/, std::string_view /*bytes*/) {
        return {};
    }
    // Shows the quote list in a print preview, from which it is printed or saved as PDF.
    virtual void printQuoteList() {}
    // The day on the user's local calendar, which names the exported list and heads the printed
    // one. A form without a calendar of its own takes the day in UTC.
    virtual std::chrono::year_month_day today() const {
        return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    }
};

// Selects the box's whole text, so the next key typed replaces it.
void selectWholeText(FormInterface& form, ControlName box);

// A short note on the window's strip (control::statusNote) saying what the user's last action
// did or why it did nothing. It stays until the user's next action: the event model empties it
// as that action's handlers begin.
void showStatus(FormInterface& form, std::string_view text);

} // namespace steel
