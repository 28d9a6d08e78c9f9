#include "qt_form.h"

#include "field_edit.h"
#include "figure_view.h"
#include "looks.h"
#include "quote_view.h"
#include "rows_view.h"
#include "section_view.h"
#include "tab_control.h"
#include "text_convert.h"
#include "tray.h"

#include "pages/controls.h"
#include "pages/figure.h"
#include "pages/form_definition.h"
#include "pages/row_table.h"
#include "quote/quote_layout.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace steel {

namespace {

// Ctrl and the capital letter, as the desktop spells the key.
std::string keyName(char letter) {
    const QKeySequence key(Qt::CTRL | Qt::Key(Qt::Key_A + (letter - 'A')));
    return toUtf8(key.toString(QKeySequence::NativeText));
}

// What a line edit shows selected, to be put back after Qt has moved the focus away and back.
struct EditSelection {
    int start = -1;
    int length = 0;
    int cursor = 0;
};

EditSelection selectionOf(const QLineEdit* edit) {
    if (edit == nullptr) {
        return {};
    }
    return {edit->selectionStart(), int(edit->selectedText().size()), edit->cursorPosition()};
}

void restoreSelection(QLineEdit* edit, const EditSelection& selection) {
    if (edit == nullptr) {
        return;
    }
    if (selection.start >= 0) {
        edit->setSelection(selection.start, selection.length);
    } else {
        edit->setCursorPosition(selection.cursor);
    }
}

} // namespace

void SystemClipboard::setText(std::string_view utf8) {
    QGuiApplication::clipboard()->setText(toQt(utf8));
}

QtForm::QtForm(MainWindow& window, EventRoute route, Desktop* desktop)
    : window_(window), events_(std::move(route)),
      desktop_(desktop != nullptr ? *desktop : systemDesktop_) {
    for (const MainWindow::BuiltControl& built : window_.builtControls()) {
        bind(*built.definition, *built.widget);
    }
    window_.onBuilt = [this](const ControlDef& control, QWidget& widget) { bind(control, widget); };
    addSurface(window_);
}

QtForm::~QtForm() {
    window_.onBuilt = nullptr;
    book_ = nullptr;
    showBookInBuiltViews();
}

// The pointer over the window's own surface resets the link labels' colours. That surface is
// the window itself and, on every tab page, the part no control covers (a group box covers
// its whole rectangle): the page's background reads as the window's, while the pointer
// crossing from one control to another beside it does not reset anything.
void QtForm::addSurface(QWidget& surface) {
    surfaces_.insert(&surface);
    surface.setMouseTracking(true);
    surface.installEventFilter(this);
}

bool QtForm::isBareSurface(const QWidget& surface, QPoint at) const {
    for (const QObject* object : surface.children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (child != nullptr && !child->isWindow() && child->isVisible() &&
            child->geometry().contains(at)) {
            return false;
        }
    }
    return true;
}

void QtForm::bind(const ControlDef& control, QWidget& widget) {
    const ControlName name = control.name;
    definitions_.emplace(&widget, &control);
    widget.installEventFilter(this);
    switch (control.kind) {
    case ControlKind::EditBox:
        // textEdited is the user's own change: typing, deleting, pasting, undoing.
        connect(static_cast<QLineEdit*>(&widget), &QLineEdit::textEdited, this,
                [this, name] { raise(name, Event::TextChanged); });
        break;
    case ControlKind::ListView:
        if (auto* quotes = dynamic_cast<QuoteView*>(&widget)) {
            quotes->setBook(book_);
            quotes->onClickCompleted = [this, name] { raise(name, Event::RowClicked); };
        } else if (auto* provided = dynamic_cast<RowsView*>(&widget)) {
            provided->onUserChoseRow = [this, name] { raise(name, Event::RowClicked); };
        } else {
            static_cast<SectionView&>(widget).onClickCompleted = [this, name] {
                raise(name, Event::RowClicked);
            };
        }
        break;
    case ControlKind::TabControl: {
        auto& tabs = static_cast<TabControl&>(widget);
        tabs.onTabPressed = [this, &tabs](int index) { showPage(tabs, index); };
        tabs.onTabReleased = [this, name] { raise(name, Event::TabClicked); };
        for (int page = 0; page < tabs.count(); ++page) {
            addSurface(*tabs.page(page));
        }
        // Titles page logic set before the control was built.
        for (const auto& [at, title] : tabTitles_) {
            if (at.first == name) {
                tabs.setTitle(at.second, title);
            }
        }
        break;
    }
    case ControlKind::Choice:
        // activated is the user's own choice: an item of the list clicked, an arrow key, the
        // wheel; items shown by page logic are shown silently.
        connect(static_cast<QComboBox*>(&widget), &QComboBox::activated, this,
                [this, name](int index) {
                    int& shown = chosen_.try_emplace(std::string(name), -1).first->second;
                    const int before = std::exchange(shown, index);
                    events_.userChose(*this, name, before);
                });
        break;
    case ControlKind::Button: {
        auto& button = static_cast<QPushButton&>(widget);
        connect(&button, &QPushButton::clicked, this,
                [this, name] { raise(name, Event::Clicked); });
        if (control.key != 0) {
            button.setToolTip(toQt(keyTip(control, keyName(control.key))));
        }
        break;
    }
    default:
        break;
    }
    if (!takesFocus(control.kind)) {
        widget.setFocusPolicy(Qt::NoFocus); // a click on it leaves the focus where it was
    }
    if (isBound(name, Event::MouseMoved)) {
        widget.setMouseTracking(true);
    }
}

void QtForm::show() {
    window_.show();
    if (tray_ == nullptr) {
        tray_ = installTrayIcon(window_, [this](Event event) { raise(kMainWindow, event); });
    }
    events_.windowShown(*this);
}

// --- FormInterface ---

FieldEdit* QtForm::editBox(ControlName box) const {
    return dynamic_cast<FieldEdit*>(window_.control(box));
}

std::string QtForm::readText(ControlName box) const {
    const QLineEdit* edit = editBox(box);
    return edit != nullptr ? toUtf8(edit->text()) : std::string();
}

void QtForm::writeText(ControlName box, std::string_view text) {
    FieldEdit* field = editBox(box);
    if (field == nullptr) {
        return;
    }
    {
        // Qt reports a programmatic change only when the text differs; the page model wants
        // exactly one event per write, so the write is silent and the event raised here.
        const QSignalBlocker silent(field);
        field->showWritten(toQt(text));
    }
    raise(box, Event::TextChanged);
}

bool QtForm::hasFocus(ControlName control) const {
    // The window's focus child: the control that holds the keyboard focus, also while the
    // window is not active and also when it lies on a page that is not shown.
    const QWidget* widget = window_.control(control);
    return widget != nullptr && window_.focusWidget() == widget;
}

void QtForm::setFocus(ControlName control) {
    QWidget* widget = window_.control(control);
    if (widget == nullptr) {
        return;
    }
    events_.setFocus(*this, control, [widget] { widget->setFocus(Qt::OtherFocusReason); });
}

void QtForm::setSelection(ControlName box, int start, int length) {
    QLineEdit* edit = editBox(box);
    if (edit == nullptr) {
        return;
    }
    const std::string text = toUtf8(edit->text());
    const ByteRange bytes = selectedBytes(text, start, length);
    const int begin = positionOfByte(text, bytes.begin);
    edit->setSelection(begin, positionOfByte(text, bytes.end) - begin);
}

int QtForm::currentTab(ControlName tabControl) const {
    const auto* tabs = dynamic_cast<const TabControl*>(window_.control(tabControl));
    return tabs != nullptr ? tabs->currentIndex() : -1;
}

int QtForm::currentItem(ControlName table) const {
    const QWidget* widget = window_.control(table);
    if (const auto* quotes = dynamic_cast<const QuoteView*>(widget)) {
        return quotes->selectedRow();
    }
    if (const auto* provided = dynamic_cast<const RowsView*>(widget)) {
        return provided->selectedRow();
    }
    const auto* view = dynamic_cast<const SectionView*>(widget);
    return view != nullptr ? view->selectedRow() : -1;
}

std::string QtForm::itemText(ControlName table, int row, int column) const {
    const QWidget* widget = window_.control(table);
    if (const auto* quotes = dynamic_cast<const QuoteView*>(widget)) {
        return toUtf8(quotes->cellText(row, column));
    }
    if (const auto* provided = dynamic_cast<const RowsView*>(widget)) {
        return toUtf8(provided->cellText(row, column));
    }
    const auto* view = dynamic_cast<const SectionView*>(widget);
    return view != nullptr ? toUtf8(view->cellText(row, column)) : std::string();
}

// A control page logic shows something in is built at once, with the page it lies on, when the
// start has not come to that page yet: what it shows is then never lost.
QWidget* QtForm::builtControl(ControlName name) {
    if (window_.control(name) == nullptr) {
        const PageRef page = pageOf(name);
        if (!page.tabControl.empty()) {
            window_.buildPage(page.tabControl, page.page);
        }
    }
    return window_.control(name);
}

void QtForm::showRows(ControlName list, const RowTable& rows, int selectedRow) {
    if (auto* view = dynamic_cast<RowsView*>(builtControl(list))) {
        view->showRows(rows, selectedRow);
    }
}

void QtForm::showFigure(ControlName drawing, const Figure& figure) {
    if (auto* view = dynamic_cast<FigureView*>(builtControl(drawing))) {
        view->showFigure(figure);
    }
}

void QtForm::showChoices(ControlName choice, std::span<const std::string> items, int chosen) {
    auto* combo = qobject_cast<QComboBox*>(builtControl(choice));
    if (combo == nullptr) {
        return;
    }
    const int shown = chosen >= 0 && std::size_t(chosen) < items.size() ? chosen : -1;
    {
        const QSignalBlocker silent(combo);
        combo->clear();
        for (const std::string& item : items) {
            combo->addItem(toQt(item));
        }
        combo->setCurrentIndex(shown);
    }
    chosen_[std::string(choice)] = shown;
}

int QtForm::chosenItem(ControlName choice) const {
    const auto* combo = qobject_cast<const QComboBox*>(window_.control(choice));
    return combo != nullptr ? combo->currentIndex() : -1;
}

std::vector<std::string> QtForm::choicesOf(ControlName choice) const {
    std::vector<std::string> items;
    if (const auto* combo = qobject_cast<const QComboBox*>(window_.control(choice))) {
        for (int index = 0; index < combo->count(); ++index) {
            items.push_back(toUtf8(combo->itemText(index)));
        }
    }
    return items;
}

void QtForm::setTextColour(ControlName label, std::uint32_t rgb) {
    auto* widget = qobject_cast<QLabel*>(window_.control(label));
    if (widget == nullptr) {
        return;
    }
    QPalette palette = widget->palette();
    if (palette.color(QPalette::WindowText) == toColour(rgb)) {
        return; // every move over the window's surface rewrites the colours
    }
    palette.setColor(QPalette::WindowText, toColour(rgb));
    widget->setPalette(palette);
}

bool QtForm::isVisible() const {
    return window_.isVisible();
}

void QtForm::setVisible(bool visible) {
    const auto quiet = events_.quietWindow();
    if (visible && window_.isMinimized()) {
        // A window hidden while minimised comes back at its normal size: X11 maps a minimised
        // window iconic, and the window manager's late report of that would read as the user
        // minimising it again, hiding it at once.
        window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    }
    window_.setVisible(visible);
}

int QtForm::windowState() const {
    if (window_.isMinimized()) {
        return kStateMinimised;
    }
    return window_.isMaximized() ? kStateMaximised : kStateNormal;
}

void QtForm::setWindowState(int state) {
    const auto quiet = events_.quietWindow();
    const Qt::WindowStates others =
        window_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    switch (state) {
    case kStateNormal:
    case kStateCentred:
        window_.setWindowState(others);
        if (state == kStateCentred && window_.screen() != nullptr) {
            QRect frame = window_.frameGeometry();
            frame.moveCenter(window_.screen()->availableGeometry().center());
            window_.move(frame.topLeft());
        }
        if (window_.isVisible()) {
            window_.raise();
            window_.activateWindow();
        }
        break;
    case kStateMinimised:
        window_.setWindowState(others | Qt::WindowMinimized);
        break;
    case kStateMaximised:
        window_.setWindowState(others | Qt::WindowMaximized);
        break;
    default:
        break;
    }
}

void QtForm::setAlwaysOnTop(bool onTop) {
    // Through the native window, so the window stays shown while the flag changes (the
    // widget's own setWindowFlag would hide it); the widget records the flag without acting on
    // it, so both agree when the window is shown again from the tray.
    const Qt::WindowFlags flags = window_.windowFlags();
    if (QWindow* handle = window_.windowHandle()) {
        handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
        window_.overrideWindowFlags(onTop ? flags | Qt::WindowStaysOnTopHint
                                          : flags & ~Qt::WindowStaysOnTopHint);
    } else {
        window_.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    }
}

bool QtForm::startProgram(ExternalProgram program) {
    return desktop_.startProgram(program);
}

void QtForm::popupTrayMenu() {
    const ControlName chosen = steel::popupTrayMenu(window_);
    if (!chosen.empty()) {
        raise(chosen, Event::MenuChosen);
    }
}

bool QtForm::hasSystemTray() const {
    return desktop_.hasSystemTray();
}

void QtForm::endProgram(int exitCode) {
    events_.endProgram();
    desktop_.exitProgram(exitCode);
}

void QtForm::setEnabled(ControlName button, bool enabled) {
    if (QWidget* widget = window_.control(button)) {
        widget->setEnabled(enabled);
    }
}

void QtForm::showTip(ControlName control, std::string_view text) {
    QWidget* widget = window_.control(control);
    const ControlDef* definition = findControl(control);
    if (widget == nullptr || definition == nullptr) {
        return;
    }
    widget->setToolTip(toQt(tipShowing(*definition, keyName(definition->key), text)));
    if (widget->isVisible()) {
        QToolTip::showText(widget->mapToGlobal(widget->rect().center()), widget->toolTip(), widget);
    }
}

void QtForm::markRefused(ControlName box, bool refused) {
    QWidget* widget = window_.control(box);
    const ControlDef* definition = findControl(box);
    // Unmarked after every key typed into a count or price: only a change is painted.
    if (widget == nullptr || definition == nullptr || refused_.contains(widget) == refused) {
        return;
    }
    if (refused) {
        refused_.insert(widget);
    } else {
        refused_.erase(widget);
    }
    showRefused(*widget, *definition, refused);
}

void QtForm::setLabelText(ControlName label, std::string_view text) {
    auto* shown = qobject_cast<QLabel*>(window_.control(label));
    const ControlDef* definition = findControl(label);
    if (shown == nullptr || definition == nullptr || shown->text() == toQt(text)) {
        return;
    }
    shown->setText(toQt(text));
    if (definition->overlay) {
        shown->setVisible(!text.empty());
    }
}

void QtForm::setTabTitle(ControlName tabControl, int page, std::string_view title) {
    tabTitles_[{std::string(tabControl), page}] = toQt(title);
    if (auto* tabs = dynamic_cast<TabControl*>(window_.control(tabControl))) {
        tabs->setTitle(page, toQt(title));
    }
}

std::string QtForm::labelText(ControlName label) const {
    const auto* shown = qobject_cast<const QLabel*>(window_.control(label));
    return shown != nullptr ? toUtf8(shown->text()) : std::string();
}

std::string QtForm::tabTitle(ControlName tabControl, int page) const {
    const auto* tabs = dynamic_cast<const TabControl*>(window_.control(tabControl));
    return tabs != nullptr ? toUtf8(tabs->title(page)) : std::string();
}

std::string QtForm::tipOf(ControlName control) const {
    const QWidget* widget = window_.control(control);
    const ControlDef* definition = findControl(control);
    if (widget == nullptr || definition == nullptr) {
        return {};
    }
    const std::string tip = toUtf8(widget->toolTip());
    const std::string keyLine = keyTip(*definition, keyName(definition->key));
    if (keyLine.empty()) {
        return tip;
    }
    return tip.starts_with(keyLine + '\n') ? tip.substr(keyLine.size() + 1) : std::string();
}

bool QtForm::isEnabled(ControlName control) const {
    const QWidget* widget = window_.control(control);
    return widget != nullptr && widget->isEnabled();
}

int QtForm::rowCount(ControlName table) const {
    const auto* view = dynamic_cast<const QTableView*>(window_.control(table));
    return view != nullptr ? view->model()->rowCount() : 0;
}

void QtForm::useQuoteBook(QuoteBook& book) {
    book_ = &book;
    showBookInBuiltViews();
}

// A view not built yet takes the book when it is bound.
void QtForm::showBookInBuiltViews() {
    for (const MainWindow::BuiltControl& built : window_.builtControls()) {
        if (auto* quotes = dynamic_cast<QuoteView*>(built.widget)) {
            quotes->setBook(book_);
        }
    }
}

void QtForm::quoteRowsChanged(ControlName list, int selectedRow) {
    if (auto* quotes = dynamic_cast<QuoteView*>(window_.control(list))) {
        quotes->reload(selectedRow);
    }
}

Exported QtForm::exportFile(std::string_view suggestedName, std::string_view bytes) {
    const QString path = output_->chooseSavePath(toQt(suggestedName));
    if (path.isEmpty()) {
        return {};
    }
    return {writeWholeFile(path, bytes) ? Exported::Outcome::Written : Exported::Outcome::Failed,
            toUtf8(path)};
}

void QtForm::printQuoteList() {
    output_->preview(quote::layOutPrintedList(book_->list(), today()));
}

std::chrono::year_month_day QtForm::today() const {
    const QDate day = QDate::currentDate();
    return std::chrono::year_month_day{std::chrono::year{day.year()},
                                       std::chrono::month{unsigned(day.month())},
                                       std::chrono::day{unsigned(day.day())}};
}

std::string_view QtForm::focusedControl() const {
    const auto found = definitions_.find(window_.focusWidget());
    return found == definitions_.end() ? std::string_view() : found->second->name;
}

// --- events ---

// Changing the page hides the old one; Qt then moves a focus it held elsewhere. In the page
// model the focus stays on its control (typing goes on into the hidden field), so the focus
// and the field's selection are put back without a word to page logic.
void QtForm::showPage(TabControl& tabs, int index) {
    // The page's controls, when the tab is pressed before the start has built them all.
    if (const auto found = definitions_.find(&tabs); found != definitions_.end()) {
        window_.buildPage(found->second->name, index);
    }
    QWidget* holder = window_.focusWidget();
    auto* edit = qobject_cast<QLineEdit*>(holder);
    const EditSelection selection = selectionOf(edit);
    const auto quiet = events_.quietFocus();
    tabs.setCurrentIndex(index);
    if (window_.focusWidget() != holder) {
        if (holder != nullptr) {
            holder->setFocus(Qt::OtherFocusReason);
            restoreSelection(edit, selection);
        } else if (QWidget* taken = window_.focusWidget()) {
            taken->clearFocus();
        }
    }
}

bool QtForm::handleKey(const QKeyEvent& key) {
    // An empty clipboard pastes nothing; Qt's line edit would delete the selection instead and
    // report it as the user's edit.
    if (key.matches(QKeySequence::Paste) && QApplication::clipboard()->text().isEmpty()) {
        return true;
    }
    if (key.modifiers() == Qt::ControlModifier && key.key() >= Qt::Key_A &&
        key.key() <= Qt::Key_Z &&
        events_.pressButtonKey(*this, char('A' + (key.key() - Qt::Key_A)))) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers == Qt::ControlModifier) {
        switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_PageDown:
            pressPageKey(key.modifiers().testFlag(Qt::ShiftModifier) ? PageKey::Previous
                                                                     : PageKey::Next);
            return true;
        case Qt::Key_Backtab:
        case Qt::Key_PageUp:
            pressPageKey(PageKey::Previous);
            return true;
        default:
            return false;
        }
    }
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Tab:
        pressFocusKey(key.modifiers().testFlag(Qt::ShiftModifier) ? FocusKey::ShiftTab
                                                                  : FocusKey::Tab);
        return true;
    case Qt::Key_Backtab:
        pressFocusKey(FocusKey::ShiftTab);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressFocusKey(FocusKey::Enter);
        return true;
    case Qt::Key_Escape:
        window_.close();
        return true;
    default:
        return false;
    }
}

void QtForm::pressPageKey(PageKey key) {
    const PageRef choice = pageKeyChoice(*this, focusedControl(), key);
    if (auto* tabs = dynamic_cast<TabControl*>(window_.control(choice.tabControl))) {
        showPage(*tabs, choice.page);
        raise(choice.tabControl, Event::TabClicked);
    }
}

bool QtForm::handleMouse(ControlName control, const QWidget& widget, const QEvent& event) {
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (event.type() == QEvent::MouseMove) {
        raise(control, Event::MouseMoved);
    } else if (mouse.button() == Qt::LeftButton) {
        if (event.type() == QEvent::MouseButtonPress) {
            raise(control, Event::LeftPressed);
        } else if (event.type() == QEvent::MouseButtonRelease &&
                   widget.rect().contains(mouse.position().toPoint())) {
            raise(control, Event::Clicked);
        }
    }
    return false;
}

// Minimising and restoring reach the window as a state change, a drag by the title bar as a
// move; both are the window's moved event. Qt's catch-up move at show, which moves nothing,
// and the changes page logic makes itself (whose moved handler would find nothing to do)
// raise nothing.
void QtForm::handleWindowEvent(const QEvent& event) {
    if (event.type() == QEvent::Move) {
        const auto& move = static_cast<const QMoveEvent&>(event);
        if (move.pos() == move.oldPos()) {
            return;
        }
    } else if (static_cast<const QWindowStateChangeEvent&>(event).oldState() ==
               window_.windowState()) {
        return;
    }
    events_.userMovedWindow(*this);
}

bool QtForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && surfaces_.contains(watched)) {
        const auto& surface = static_cast<const QWidget&>(*watched);
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (isBareSurface(surface, mouse.position().toPoint())) {
            raise(kMainWindow, Event::MouseMoved);
        }
        return false;
    }
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Close:
            events_.endProgram(); // a closing window raises nothing more
            return false;
        case QEvent::KeyPress:
            return handleKey(static_cast<const QKeyEvent&>(*event));
        case QEvent::Move:
        case QEvent::WindowStateChange:
            handleWindowEvent(*event);
            return false;
        default:
            return false;
        }
    }
    const auto found = definitions_.find(watched);
    if (found == definitions_.end()) {
        return false;
    }
    const ControlDef& control = *found->second;
    const ControlName name = control.name;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Only a click is a user's focus move; Tab and Enter are stepped by the event model,
        // and the rest (window activation, a page being hidden) raise nothing.
        if (static_cast<const QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            events_.userMovedFocus(*this, name);
        }
        return false;
    case QEvent::KeyPress:
        return handleKey(static_cast<const QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (control.kind == ControlKind::Label || control.kind == ControlKind::Picture ||
            control.kind == ControlKind::CheckBox) {
            return handleMouse(name, static_cast<const QWidget&>(*watched), *event);
        }
        return false;
    default:
        return false;
    }
}

} // namespace steel
