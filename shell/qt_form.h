// The window's implementation of FormInterface: every user action on the window reaches page
// logic through dispatch() and the one bindings table, raised exactly as the headless form
// raises it. Focus moves that Qt makes on its own (a page being hidden, the window being
// activated) are not user actions and raise nothing.
#pragma once

#include "desktop.h"
#include "main_window.h"
#include "quote_output.h"

#include "pages/bindings.h"
#include "pages/event_model.h"
#include "pages/form_definition.h"
#include "pages/form_interface.h"
#include "pages/quote_book.h"

#include <QObject>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QKeyEvent;
class QSystemTrayIcon;

namespace steel {

class FieldEdit;
class TabControl;

// The system clipboard, as the copy button of the amount page uses it.
class SystemClipboard final : public Clipboard {
  public:
    void setText(std::string_view utf8) override;
};

class QtForm final : public QObject, public FormInterface {
  public:
    // Where the form sends each event; the default runs the program's bindings.
    using EventRoute = EventModel::EventRoute;

    // The desktop defaults to the real one; tests pass a stand-in.
    explicit QtForm(MainWindow& window, EventRoute route = {}, Desktop* desktop = nullptr);
    // The window may outlive the form: its list view lets go of the form's own list.
    ~QtForm() override;
    QtForm(const QtForm&) = delete;
    QtForm& operator=(const QtForm&) = delete;

    // Shows the window, installs the tray icon once the window exists, then gives the first
    // field the focus through page logic, so the plate page shows its results at once.
    void show();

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
    bool startProgram(ExternalProgram program) override;
    void popupTrayMenu() override;
    // Stops every further event, then leaves the event loop with exitCode.
    void endProgram(int exitCode) override;
    bool hasSystemTray() const override;
    void setEnabled(ControlName button, bool enabled) override;
    // The control's own tip (the key of 加入清单) with the text under it, shown at once.
    void showTip(ControlName control, std::string_view text) override;
    void markRefused(ControlName box, bool refused) override;
    void setLabelText(ControlName label, std::string_view text) override;
    void setTabTitle(ControlName tabControl, int page, std::string_view title) override;
    void showRows(ControlName list, const RowTable& rows, int selectedRow) override;
    void showFigure(ControlName drawing, const Figure& figure) override;
    void showChoices(ControlName choice, std::span<const std::string> items, int chosen) override;
    int chosenItem(ControlName choice) const override;
    // The items a choice control offers, as shown; for tests.
    std::vector<std::string> choicesOf(ControlName choice) const;
    // The tip's text as shown, whether a control takes clicks, and a table's rows; for tests.
    std::string tipOf(ControlName control) const;
    // A label's text and a tab's title as shown; empty for a control not built.
    std::string labelText(ControlName label) const;
    std::string tabTitle(ControlName tabControl, int page) const;
    bool isEnabled(ControlName control) const override;
    int rowCount(ControlName table) const;
    QuoteBook* quoteBook() override { return book_; }
    void quoteRowsChanged(ControlName list, int selectedRow) override;
    Exported exportFile(std::string_view suggestedName, std::string_view bytes) override;
    void printQuoteList() override;
    // The day on the local calendar.
    std::chrono::year_month_day today() const override;

    // The quote list kept on disk, in place of the form's own list in memory; it must outlive
    // the form.
    void useQuoteBook(QuoteBook& book);
    // Stand-ins for the save dialog and the print preview; they must outlive the form.
    void useQuoteOutput(QuoteOutput& output) { output_ = &output; }

    // The tray icon, once the window has been shown; nullptr before.
    QSystemTrayIcon* trayIcon() const { return tray_; }

    // The form name of the control holding the keyboard focus; empty when none.
    std::string_view focusedControl() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void bind(const ControlDef& control, QWidget& widget);
    void raise(ControlName control, Event event) { events_.raise(*this, control, event); }
    void showPage(TabControl& tabs, int index);
    void pressFocusKey(FocusKey key) { events_.pressFocusKey(*this, focusedControl(), key); }
    bool handleKey(const QKeyEvent& key);
    // Ctrl+Tab and its kin: the page the event model chooses, shown as a click on its tab.
    void pressPageKey(PageKey key);
    bool handleMouse(ControlName control, const QWidget& widget, const QEvent& event);
    void handleWindowEvent(const QEvent& event);
    void addSurface(QWidget& surface);
    bool isBareSurface(const QWidget& surface, QPoint at) const;
    // An edit box of the window; every one is a FieldEdit.
    FieldEdit* editBox(ControlName box) const;
    // The control, its page built first where the start has not built it yet.
    QWidget* builtControl(ControlName name);
    void showBookInBuiltViews();

    MainWindow& window_;
    EventModel events_;
    SystemDesktop systemDesktop_;
    Desktop& desktop_;
    SystemClipboard clipboard_;
    QuoteBook ownBook_;
    QuoteBook* book_ = &ownBook_;
    DialogQuoteOutput dialogs_;
    QuoteOutput* output_ = &dialogs_;
    QSystemTrayIcon* tray_ = nullptr;                         // owned by the window
    std::map<const QObject*, const ControlDef*> definitions_; // definitions live for the program
    std::set<const QObject*> surfaces_; // the window's own surface: see addSurface
    std::set<const QWidget*> refused_;  // inputs shown as refused
    // Each choice control's item as last shown or chosen, to tell the user's change of it from
    // the same item chosen again.
    std::map<std::string, int, std::less<>> chosen_;
    // Tab titles as page logic last set them, also for tab controls not built yet.
    std::map<std::pair<std::string, int>, QString> tabTitles_;
};

} // namespace steel
