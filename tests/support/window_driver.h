// The real window driven as a user drives it: Qt mouse and key events sent through the
// window system layer (QTest's QWindow functions), so Qt itself finds the widget under the
// pointer and the widget holding the keyboard focus.
#pragma once

#include "desktop.h"
#include "looks.h"
#include "main_window.h"
#include "qt_form.h"
#include "quote_output.h"
#include "quote_print.h"
#include "section_view.h"
#include "tab_control.h"
#include "text_convert.h"

#include "pages/form_definition.h"
#include "tests/support/key_names.h"
#include "tests/support/qt_waits.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace steel::testing {

// The desktop as a test sees it: a tray exists unless a test says otherwise; programs and the
// program's end are recorded, never performed.
class RecordingDesktop final : public Desktop {
  public:
    bool hasSystemTray() const override { return trayAvailable; }
    bool startProgram(ExternalProgram program) override {
        started.push_back(program);
        return programsInstalled;
    }
    void exitProgram(int exitCode) override { this->exitCode = exitCode; }

    bool trayAvailable = true;
    bool programsInstalled = true; // false: a desktop with no calculator, no browser
    std::vector<ExternalProgram> started;
    std::optional<int> exitCode;
};

// The save dialog and the print preview as a test sees them: the path is the test's (empty:
// the user cancels), and the preview keeps the layout it was given and prints it to a PDF when
// the test names one.
class RecordingQuoteOutput final : public QuoteOutput {
  public:
    QString chooseSavePath(const QString& suggestedName) override {
        suggestedNames.push_back(suggestedName);
        return savePath;
    }
    void preview(const quote::QuoteLayout& layout) override {
        previewed.push_back(layout);
        if (!pdfPath.isEmpty()) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
            printQuote(layout, printer);
        }
    }

    QString savePath;
    QString pdfPath;
    std::vector<QString> suggestedNames;
    std::vector<quote::QuoteLayout> previewed;
};

class WindowDriver {
  public:
    // The whole window, built before it is shown.
    explicit WindowDriver(QtForm::EventRoute route = {})
        : form(window, std::move(route), &desktop) {
        form.useQuoteOutput(quoteOutput);
        window.buildStartPages();
        window.buildRemainingPages();
    }

    // Shows the window as the program starts it and waits until it takes keyboard input.
    bool start() {
        form.show();
        return waitUntilActive(window);
    }

    template <typename Widget = QWidget> Widget* control(std::string_view name) {
        auto* widget = dynamic_cast<Widget*>(window.control(name));
        if (widget == nullptr) {
            ADD_FAILURE() << "no control " << name;
        }
        return widget;
    }

    // A left click at a point of a widget, which must be on screen for the user to hit it.
    void click(QWidget& widget, QPoint at) {
        EXPECT_TRUE(widget.isVisible()) << widget.objectName().toStdString() << " is not shown";
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window, at));
    }

    // Right of the text, so the caret lands at its end.
    void clickField(std::string_view box) {
        auto* edit = control<QLineEdit>(box);
        if (edit == nullptr) {
            return;
        }
        click(*edit, QPoint(edit->width() - 3, edit->height() / 2));
        if (edit->cursorPosition() != edit->text().size()) {
            press(Qt::Key_End); // a text wider than its box: the end is off to the right
        }
    }

    // A row outside the table clicks the table's empty part.
    void clickRow(std::string_view table, int row) {
        auto* view = control<QTableView>(table);
        if (view == nullptr) {
            return;
        }
        const QModelIndex index = view->model()->index(row, 0);
        if (!index.isValid()) {
            click(*view->viewport(), emptyPart(*view));
            return;
        }
        view->scrollTo(index); // as the user scrolls to it
        click(*view->viewport(), view->visualRect(index).center());
    }

    void clickTab(std::string_view tabControl, int page) {
        if (auto* tabs = control<TabControl>(tabControl)) {
            click(*tabs->header(), tabs->tabRect(page).center());
        }
    }

    // Opens a page as a user does: its tab control's own page first, then its tab.
    void showPage(std::string_view tabControl, int page) {
        const PageRef parent = pageOf(tabControl);
        if (!parent.tabControl.empty()) {
            showPage(parent.tabControl, parent.page);
        }
        if (form.currentTab(tabControl) != page) {
            clickTab(tabControl, page);
        }
    }

    void clickControl(std::string_view name) {
        if (QWidget* widget = control(name)) {
            click(*widget, widget->rect().center());
        }
    }

    // Each character as one key: ASCII with its key code, other text as an input method
    // delivers it, a key event carrying the text.
    void typeText(std::string_view utf8) {
        const QString text = toQt(utf8);
        for (qsizetype at = 0; at < text.size();) {
            const qsizetype size = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
            const QString key = text.mid(at, size);
            at += size;
            const char16_t code = key.at(0).unicode();
            if (size == 1 && code >= 0x20 && code < 0x7F) {
                QTest::keyClick(window.windowHandle(), char(code));
            } else {
                QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_unknown, key,
                                    Qt::NoModifier);
            }
        }
    }

    void paste(std::string_view utf8) {
        QGuiApplication::clipboard()->setText(toQt(utf8));
        press(Qt::Key_V, Qt::ControlModifier);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }

    void pressBackspace() { press(Qt::Key_Backspace); }
    void pressTab() { press(Qt::Key_Tab); }
    void pressShiftTab() { press(Qt::Key_Backtab, Qt::ShiftModifier); }
    void pressEnter() { press(Qt::Key_Return); }
    void pressPageKey(KeyName key) {
        switch (key) {
        case kCtrlShiftTab:
            press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case kCtrlPageDown:
            press(Qt::Key_PageDown, Qt::ControlModifier);
            break;
        case kCtrlPageUp:
            press(Qt::Key_PageUp, Qt::ControlModifier);
            break;
        default:
            press(Qt::Key_Tab, Qt::ControlModifier);
            break;
        }
    }
    void pressCtrl(char letter) { press(Qt::Key(Qt::Key_A + (letter - 'A')), Qt::ControlModifier); }
    // A click on a choice control, which opens its list; the item made current in the list, as
    // the pointer over it makes it, and chosen with Enter. (A release on the item right after
    // the list opened would be taken for the end of the opening click.) An index past the
    // items: nothing.
    void chooseItem(std::string_view choice, int index) {
        auto* combo = control<QComboBox>(choice);
        if (combo == nullptr || index < 0 || index >= combo->count()) {
            return;
        }
        click(*combo, combo->rect().center());
        QAbstractItemView* list = combo->view();
        if (!waitUntil([list] { return list->isVisible(); })) {
            ADD_FAILURE() << "the list of " << choice << " did not open";
            return;
        }
        list->setCurrentIndex(list->model()->index(index, 0));
        QTest::keyClick(list, Qt::Key_Return);
    }
    // Up (a negative step) or Down, once per row, to the table or choice that holds the focus.
    void pressArrow(std::string_view table, int step) {
        EXPECT_EQ(form.focusedControl(), table) << "arrows go to the focus";
        for (int i = 0; i < std::abs(step); ++i) {
            press(step > 0 ? Qt::Key_Down : Qt::Key_Up);
        }
    }

    // The tray icon activated as Qt reports it.
    void activateTray(QSystemTrayIcon::ActivationReason reason) {
        QSystemTrayIcon* tray = form.trayIcon();
        ASSERT_NE(tray, nullptr);
        Q_EMIT tray->activated(reason);
    }
    void trayClick() { activateTray(QSystemTrayIcon::Trigger); }
    // Qt reports the first click, then the double click.
    void trayDoubleClick() {
        activateTray(QSystemTrayIcon::Trigger);
        activateTray(QSystemTrayIcon::DoubleClick);
    }

    // As the window system minimises it (the title-bar button, the taskbar): a state change.
    void minimise() { window.setWindowState(window.windowState() | Qt::WindowMinimized); }
    void maximise() { window.setWindowState(Qt::WindowMaximized); }
    // Dragged by its title bar.
    void moveWindow() { window.move(window.pos() + QPoint(7, 3)); }
    // A write of page logic, not of the user.
    void writeText(std::string_view box, std::string_view text) { form.writeText(box, text); }

    RecordingDesktop desktop;
    RecordingQuoteOutput quoteOutput;
    MainWindow window;
    QtForm form;

    // A point of the viewport that no row covers: right of the last column, or below the
    // last row; none when the table is scrolled to its last row with columns wider than
    // itself.
    static std::optional<QPoint> emptyPointOf(const QTableView& view) {
        const QWidget* viewport = view.viewport();
        const QHeaderView* columns = view.horizontalHeader();
        const QHeaderView* rows = view.verticalHeader();
        const int columnsEnd = columns->length() - columns->offset();
        const int rowsEnd = rows->length() - rows->offset();
        if (columnsEnd < viewport->width() - 2) {
            return QPoint((columnsEnd + viewport->width()) / 2, viewport->height() / 2);
        }
        if (rowsEnd < viewport->height() - 2) {
            return QPoint(viewport->width() / 2, (rowsEnd + viewport->height()) / 2);
        }
        return std::nullopt;
    }

  private:
    static QPoint emptyPart(const QTableView& view) {
        const QPoint point = emptyPointOf(view).value_or(QPoint(-1, -1));
        EXPECT_TRUE(view.viewport()->rect().contains(point) && !view.indexAt(point).isValid())
            << "no empty part to click";
        return point;
    }
};

// A label's font, colour and whole text as its look gives them: the face at the look's size,
// or the desktop's font for the system's look; no text cut by the label's rectangle.
inline void expectLabelWearsItsLook(const QLabel& label, const ControlDef& control) {
    const LookStyle style = effectiveStyle(control);
    if (style.systemFont) {
        EXPECT_EQ(label.font().family(), QApplication::font().family());
        EXPECT_EQ(label.font().pointSizeF(), QApplication::font().pointSizeF());
    } else {
        EXPECT_EQ(label.font().pixelSize(), style.pixelSize);
        EXPECT_EQ(label.font().bold(), style.bold);
    }
    EXPECT_EQ(label.palette().color(QPalette::WindowText), toColour(style.colour));
    const int flags = int(label.alignment()) | (control.wrap ? Qt::TextWordWrap : 0);
    const QRect needed = label.fontMetrics().boundingRect(label.rect(), flags, label.text());
    EXPECT_LE(needed.width(), label.width()) << "clipped text";
    EXPECT_LE(needed.height(), label.height()) << "clipped text";
}

} // namespace steel::testing
