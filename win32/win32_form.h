// The native window's implementation of FormInterface: it shows the state page logic writes
// and turns the controls' notifications into calls of the one event model, so page logic runs
// here exactly as on the headless form and the Qt window. Focus moves the window makes on its
// own (a page being hidden, the window being activated) are not the user's and raise nothing.
#pragma once

#include "caption_fitter.h"
#include "clipboard.h"
#include "desktop.h"
#include "gdi_cache.h"
#include "picture_painter.h"
#include "tips.h"
#include "tray.h"
#include "window_builder.h"

#include "pages/event_model.h"
#include "pages/figure.h"
#include "pages/form_interface.h"
#include "pages/quote_book.h"
#include "pages/row_table.h"

#include <windows.h>

#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace steel::win32 {

class Win32Form final : public FormInterface {
  public:
    using EventRoute = EventModel::EventRoute;

    // The desktop defaults to the real one; tests pass a stand-in.
    explicit Win32Form(EventRoute route = {}, Desktop* desktop = nullptr);
    Win32Form(const Win32Form&) = delete;
    Win32Form& operator=(const Win32Form&) = delete;
    ~Win32Form() override;

    // Makes the window and its controls; false when Windows refuses.
    bool create(HINSTANCE instance);
    // Shows the window, installs the tray icon, then gives the first field the focus through
    // page logic, so the first page shows its results at once.
    void show(int showMode);

    // Tab, Shift+Tab, Enter and Esc for the window, taken from the message loop before
    // translation; true when the message was handled and must not be dispatched.
    bool handleKey(const MSG& message);
    // Ctrl+Tab and its kin: the page the event model chooses, shown as a click on its tab.
    void pressPageKey(PageKey key);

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
    bool startProgram(ExternalProgram program) override { return desktop_.startProgram(program); }
    void popupTrayMenu() override;
    void endProgram(int exitCode) override;
    bool hasSystemTray() const override { return tray_.installed(); }
    void setEnabled(ControlName button, bool enabled) override;
    void showTip(ControlName control, std::string_view text) override;
    void markRefused(ControlName box, bool refused) override;
    void setLabelText(ControlName label, std::string_view text) override;
    void setTabTitle(ControlName tabControl, int page, std::string_view title) override;
    void showRows(ControlName list, const RowTable& rows, int selectedRow) override;
    void showFigure(ControlName drawing, const Figure& figure) override;
    void showChoices(ControlName choice, std::span<const std::string> items, int chosen) override;
    int chosenItem(ControlName choice) const override;
    // The items a choice control offers, as shown.
    std::vector<std::string> choicesOf(ControlName choice) const;
    QuoteBook* quoteBook() override { return book_; }
    void quoteRowsChanged(ControlName list, int selectedRow) override;
    Exported exportFile(std::string_view suggestedName, std::string_view bytes) override;
    void printQuoteList() override;
    // The day on the local calendar.
    std::chrono::year_month_day today() const override;

    // The quote list kept on disk, in place of the form's own list in memory; it must outlive
    // the form.
    void useQuoteBook(QuoteBook& book);

    // The form name of the control holding the keyboard focus (also while the window is not
    // active); empty when none does.
    std::string_view focusedControl() const;
    HWND window() const { return window_; }
    // The control's window, nullptr for an unknown name.
    HWND handleOf(ControlName control) const;
    std::uint32_t textColourOf(ControlName label) const;
    std::uint32_t backgroundOf(ControlName control) const; // kNoColour: the button face
    std::string labelText(ControlName label) const;
    std::string tabTitle(ControlName tabControl, int page) const;
    // The resolution the window is laid out for.
    int dpi() const { return scale_.dpi; }
    bool isEnabled(ControlName control) const override;
    // The last tip page logic gave the control; empty when none.
    std::string tipOf(ControlName control) const;
    int rowCount(ControlName table) const;

  private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    static LRESULT CALLBACK controlProcedure(HWND control, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR, DWORD_PTR form);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleControlMessage(const BuiltControl& control, UINT message, WPARAM wParam,
                                 LPARAM lParam);
    void paintPictureBox(const BuiltControl& control);
    void paintDrawing(const BuiltControl& control);
    LRESULT handleListKey(const BuiltControl& list, WPARAM key, LPARAM lParam);
    void showKeptRows(const BuiltControl& list, bool newColumns);
    void showKeptChoices(const BuiltControl& choice);
    void handleChoiceCommand(const BuiltControl& choice, WORD code);
    const RowTable* providedRowsOf(ControlName list) const;
    bool handleClickable(const BuiltControl& control, UINT message, LPARAM lParam);
    void handleCommand(WPARAM wParam, LPARAM lParam);
    LRESULT handleNotify(NMHDR& header);
    void handleWindowPosition();
    void applyScale(DpiScale scale, const RECT& frame);
    void buildStep(BuildStep step);

    static constexpr UINT kBuildRemainingPages = WM_APP + 2;
    void handleSurfaceMove(HWND over, LPARAM lParam);
    bool isBareSurface(POINT inWindow) const;
    void showPage();
    void restoreFocus();
    void raise(ControlName control, Event event) { events_.raise(*this, control, event); }
    const BuiltControl* editBox(ControlName box) const;

    // Where the window stands, to tell a real move from a message that moves nothing.
    struct Placement {
        RECT frame{};
        bool minimised = false;
        bool maximised = false;
        bool operator==(const Placement& other) const;
    };
    Placement placement() const;

    EventModel events_;
    SystemDesktop systemDesktop_;
    Desktop& desktop_;
    SystemClipboard clipboard_;
    GdiCache gdi_;
    PictureBitmaps pictures_;
    BuiltWindow built_;
    TrayIcon tray_;
    HWND window_ = nullptr;
    HWND focusHolder_ = nullptr; // the control with the keyboard focus, kept while inactive
    HWND pressed_ = nullptr;     // a button, check box, label or picture under a held button
    int writing_ = 0;            // programmatic writes in progress: their changes are silent
    bool remainingBuilt_ = false;
    Placement placement_;
    DpiScale scale_;
    QuoteBook ownBook_;
    QuoteBook* book_ = &ownBook_;
    Tips tips_;
    CaptionFitter captions_;
    std::unordered_map<std::string_view, std::string> tipTexts_; // by control name
    // The rows and figures page logic handed each list of provided rows and each drawing, by
    // control name: kept also for a control whose page is not built yet, which shows them
    // once it is.
    struct ProvidedRows {
        RowTable rows;
        int selectedRow = -1;
    };
    std::unordered_map<std::string_view, ProvidedRows> providedRows_;
    std::unordered_map<std::string_view, Figure> figures_;
    // The items page logic handed each choice control and the one chosen since (by page logic
    // or the user), by control name: what a control built later shows, and the choice the
    // user's next one is compared with.
    struct KeptChoices {
        std::vector<std::string> items;
        int chosen = -1;
    };
    std::unordered_map<std::string_view, KeptChoices> choices_;
};

} // namespace steel::win32
