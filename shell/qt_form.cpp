#include "qt_form.h"

#include "looks.h"
#include "section_view.h"
#include "tab_control.h"
#include "text_convert.h"
#include "tray.h"

#include "pages/form_definition.h"
#include "pages/headless_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace steel {

namespace {

// Counts a section during which focus events come from the shell or from Qt, not the user.
class Quiet {
  public:
    explicit Quiet(int& depth) : depth_(depth) { ++depth_; }
    ~Quiet() { --depth_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

  private:
    int& depth_;
};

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

bool isKind(ControlName name, ControlKind kind) {
    const ControlDef* control = findControl(name);
    return control != nullptr && control->kind == kind;
}

} // namespace

void SystemClipboard::setText(std::string_view utf8) {
    QGuiApplication::clipboard()->setText(toQt(utf8));
}

QtForm::QtForm(MainWindow& window, EventRoute route, Desktop* desktop)
    : window_(window), route_(std::move(route)),
      desktop_(desktop != nullptr ? *desktop : systemDesktop_) {
    if (!route_) {
        route_ = [](FormInterface& form, ControlName control, Event event) {
            dispatch(form, control, event);
        };
    }
    for (const MainWindow::BuiltControl& built : window_.builtControls()) {
        bind(*built.definition, *built.widget);
    }
    window_.onBuilt = [this](const ControlDef& control, QWidget& widget) { bind(control, widget); };
    addSurface(window_);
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
        static_cast<SectionView&>(widget).onClickCompleted = [this, name] {
            raise(name, Event::RowClicked);
        };
        break;
    case ControlKind::TabControl: {
        auto& tabs = static_cast<TabControl&>(widget);
        tabs.onTabPressed = [this, &tabs](int index) { showPage(tabs, index); };
        tabs.onTabReleased = [this, name] { raise(name, Event::TabClicked); };
        for (int page = 0; page < tabs.count(); ++page) {
            addSurface(*tabs.page(page));
        }
        break;
    }
    case ControlKind::Button:
        connect(static_cast<QPushButton*>(&widget), &QPushButton::clicked, this,
                [this, name] { raise(name, Event::Clicked); });
        widget.setFocusPolicy(Qt::NoFocus); // a click leaves the focus where it was
        break;
    case ControlKind::CheckBox:
        widget.setFocusPolicy(Qt::NoFocus);
        break;
    default:
        break;
    }
    if (findHandler(name, Event::MouseMoved) != nullptr) {
        widget.setMouseTracking(true);
    }
}

void QtForm::raise(ControlName control, Event event) {
    // Once the window is closing no event reaches page logic; the bound keeps a cycle of
    // handlers from recursing without end.
    if (closing_ || nesting_ >= HeadlessForm::kMaxNesting) {
        return;
    }
    ++nesting_;
    route_(*this, control, event);
    --nesting_;
}

void QtForm::show() {
    window_.show();
    if (tray_ == nullptr) {
        tray_ = installTrayIcon(window_, [this](Event event) { raise(kMainWindow, event); });
    }
    setFocus(kFirstFocus);
}

// --- FormInterface ---

QLineEdit* QtForm::editBox(ControlName box) const {
    return qobject_cast<QLineEdit*>(window_.control(box));
}

std::string QtForm::readText(ControlName box) const {
    const QLineEdit* edit = editBox(box);
    return edit != nullptr ? toUtf8(edit->text()) : std::string();
}

void QtForm::writeText(ControlName box, std::string_view text) {
    QLineEdit* edit = editBox(box);
    if (edit == nullptr) {
        return;
    }
    {
        // Qt reports a programmatic change only when the text differs; the page model wants
        // exactly one event per write, so the write is silent and the event raised here.
        const QSignalBlocker silent(edit);
        edit->setText(toQt(text));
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
    if (widget == nullptr || hasFocus(control) ||
        !(isKind(control, ControlKind::EditBox) || isKind(control, ControlKind::ListView))) {
        return;
    }
    {
        const Quiet quiet(quiet_);
        widget->setFocus(Qt::OtherFocusReason);
    }
    raise(control, Event::FocusGained);
}

void QtForm::setSelection(ControlName box, int start, int length) {
    QLineEdit* edit = editBox(box);
    if (edit == nullptr) {
        return;
    }
    const QString text = edit->text();
    const long long from = std::max(start, 0);
    const long long to = from + std::max(length, 0);
    const int begin = positionOfUnits(text, from, false);
    const int end = std::max(begin, positionOfUnits(text, to, true));
    edit->setSelection(begin, end - begin);
}

int QtForm::currentTab(ControlName tabControl) const {
    const auto* tabs = dynamic_cast<const TabControl*>(window_.control(tabControl));
    return tabs != nullptr ? tabs->currentIndex() : -1;
}

int QtForm::currentItem(ControlName table) const {
    const auto* view = dynamic_cast<const SectionView*>(window_.control(table));
    return view != nullptr ? view->selectedRow() : -1;
}

std::string QtForm::itemText(ControlName table, int row, int column) const {
    const auto* view = dynamic_cast<const SectionView*>(window_.control(table));
    return view != nullptr ? toUtf8(view->cellText(row, column)) : std::string();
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
    const Quiet quiet(windowQuiet_);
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
    const Quiet quiet(windowQuiet_);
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

void QtForm::startProgram(ExternalProgram program) {
    desktop_.startProgram(program);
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
    closing_ = true;
    desktop_.exitProgram(exitCode);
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
    const Quiet quiet(quiet_);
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

void QtForm::stepFocus(int direction) {
    const std::string_view focus = focusedControl();
    if (const FocusCycle* cycle = focusCycleContaining(focus)) {
        const auto fields = cycle->fields;
        const auto count = std::ptrdiff_t(fields.size());
        const auto at = std::find(fields.begin(), fields.end(), focus) - fields.begin();
        setFocus(fields[std::size_t((at + direction + count) % count)]);
        return;
    }
    // From a control in no cycle (an output clicked with the mouse) the keys enter its page's
    // cycle from the nearer end.
    const FocusCycle* cycle = focus.empty() ? nullptr : focusCycleOfPage(pageOf(focus));
    if (cycle != nullptr && !cycle->fields.empty()) {
        setFocus(direction > 0 ? cycle->fields.front() : cycle->fields.back());
    }
}

bool QtForm::handleKey(const QKeyEvent& key) {
    // An empty clipboard pastes nothing; Qt's line edit would delete the selection instead and
    // report it as the user's edit.
    if (key.matches(QKeySequence::Paste) && QApplication::clipboard()->text().isEmpty()) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Tab:
        stepFocus(key.modifiers().testFlag(Qt::ShiftModifier) ? -1 : +1);
        return true;
    case Qt::Key_Backtab:
        stepFocus(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        stepFocus(+1);
        return true;
    case Qt::Key_Escape:
        window_.close();
        return true;
    default:
        return false;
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
    if (windowQuiet_ > 0) {
        return;
    }
    raise(kMainWindow, Event::WindowMoved);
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
            closing_ = true;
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
        // Only a click is a user's focus move; Tab and Enter are stepped here, and the rest
        // (window activation, a page being hidden, the shell's own setFocus) raise nothing.
        if (quiet_ == 0 &&
            static_cast<const QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            raise(name, Event::FocusGained);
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
