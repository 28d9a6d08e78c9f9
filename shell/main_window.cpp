#include "main_window.h"

#include "accessibility.h"
#include "field_edit.h"
#include "looks.h"
#include "picture_box.h"
#include "placement.h"
#include "quote_view.h"
#include "section_view.h"
#include "start_ahead.h"
#include "tab_control.h"
#include "text_convert.h"
#include "window_pictures.h"

#include "pages/bindings.h"
#include "pages/controls.h"
#include "pages/form_definition.h"
#include "sections/section_tables.h"

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <qdrawutil.h>

#include <algorithm>

namespace steel {

namespace {

// Stands in for a table the data does not hold, so a faulty definition still builds.
constexpr SectionTable kNoTable{};

QString displayText(std::string_view text) {
    QString shown = toQt(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// A group box without a caption: an etched frame whose top line runs half a caption's height
// below the box's top, where a page title label placed over it hides the line behind its text.
// A group box with a background colour of its own (the information pages' white) is filled
// with it.
class GroupFrame final : public QWidget {
  public:
    GroupFrame(std::uint32_t background, QWidget* parent)
        : QWidget(parent), background_(background) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (background_ != kNoColour) {
            painter.fillRect(rect(), toColour(background_));
        }
        qDrawShadeRect(&painter, rect().adjusted(0, kCaptionHalf, 0, 0), palette(), true, 1);
    }

  private:
    static constexpr int kCaptionHalf = 6;
    std::uint32_t background_;
};

// What a growing caption must not cover: the other controls beside it, and the window's own
// controls drawn over the tab pages. Group box frames are drawn under everything and the
// tab controls cover their whole pages, so neither counts.
std::vector<QRect> obstaclesAround(const QLabel& label) {
    const QWidget* parent = label.parentWidget();
    std::vector<QRect> obstacles;
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (sibling != nullptr && sibling != &label &&
            dynamic_cast<const GroupFrame*>(sibling) == nullptr) {
            obstacles.push_back(sibling->geometry());
        }
    }
    const QWidget* window = label.window();
    for (const QObject* object : window->children()) {
        const auto* own = qobject_cast<const QWidget*>(object);
        if (own != nullptr && own != parent && !own->isWindow() &&
            dynamic_cast<const TabControl*>(own) == nullptr) {
            obstacles.emplace_back(parent->mapFrom(window, own->pos()), own->size());
        }
    }
    return obstacles;
}

// Room from a caption's edge to the nearest obstacle ahead of it (to the right on its line,
// or below it in its columns), or to the parent's edge.
int roomAhead(const QLabel& label, bool downwards) {
    const QRect own = label.geometry();
    const QWidget* parent = label.parentWidget();
    int room = downwards ? parent->height() - own.top() : parent->width() - own.left();
    for (const QRect& other : obstaclesAround(label)) {
        if (downwards && other.left() < own.right() && other.right() > own.left() &&
            other.top() >= own.bottom()) {
            room = std::min(room, other.top() - own.top());
        } else if (!downwards && other.top() < own.bottom() && other.bottom() > own.top() &&
                   other.left() >= own.right()) {
            room = std::min(room, other.left() - own.left());
        }
    }
    return room;
}

// A text of several lines whose widest line is a little wider than its label (the substitute
// face's Latin letters run wider than those of the face the page was laid out with) is drawn a
// little narrower rather than broken, so that every line stays one line and keeps facing the
// line beside it. A long line (the help text's) still wraps.
void narrowToFit(QLabel& label) {
    constexpr int kNarrowest = 85; // per cent of the normal width
    const QStringList lines = label.text().split(QLatin1Char('\n'));
    if (!label.wordWrap() || lines.size() < 2) {
        return;
    }
    const auto widest = [&lines](const QFont& font) {
        const QFontMetrics metrics(font);
        int width = 0;
        for (const QString& line : lines) {
            width = std::max(width, metrics.horizontalAdvance(line));
        }
        return width;
    };
    const int natural = widest(label.font());
    if (natural <= label.width() || natural * kNarrowest > label.width() * 100) {
        return;
    }
    QFont font = label.font();
    for (int stretch = label.width() * 100 / natural; stretch >= kNarrowest; --stretch) {
        font.setStretch(stretch);
        if (widest(font) < label.width()) {
            label.setFont(font);
            return;
        }
    }
}

// A caption larger than its rectangle grows into free space only (a one-line caption to the
// right, a wrapped one downwards), so no caption is cut where the face's glyphs run larger
// than those of the face it was laid out with.
void fitToText(QLabel& label) {
    narrowToFit(label);
    if (label.parentWidget() == nullptr || label.alignment().testFlag(Qt::AlignHCenter)) {
        return;
    }
    const QFontMetrics metrics(label.font());
    if (label.wordWrap()) {
        const int needed =
            metrics
                .boundingRect(QRect(0, 0, label.width(), 1 << 16), Qt::TextWordWrap, label.text())
                .height();
        if (needed > label.height()) {
            label.resize(label.width(),
                         std::max(label.height(), std::min(needed, roomAhead(label, true))));
        }
        return;
    }
    const int needed = metrics.horizontalAdvance(label.text()) + 1;
    if (needed > label.width()) {
        label.resize(std::max(label.width(), std::min(needed, roomAhead(label, false))),
                     label.height());
    }
}

// Fits each caption to its text when it is first shown: measuring a text loads its glyphs,
// and the glyphs of pages never opened need not be loaded at start-up.
class CaptionFitter final : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* label = qobject_cast<QLabel*>(watched)) {
                label->removeEventFilter(this);
                fitToText(*label);
            }
        }
        return false;
    }
};

// Whether the control lies on pages that are all current when the window opens (page 0 of
// every tab control), or on the window itself.
bool onStartPages(const ControlDef& control) {
    return liesOnShownPages(control.name, [](std::string_view) { return 0; });
}

QWidget* createControl(const ControlDef& control, const HandbookFace& face, QWidget* parent) {
    switch (control.kind) {
    case ControlKind::TabControl: {
        auto* tabs = new TabControl(control.headers, parent);
        tabs->setFont(lookFont(control, face));
        return tabs;
    }
    case ControlKind::GroupBox:
        return new GroupFrame(effectiveStyle(control).background, parent);
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setText(displayText(control.text));
        return label;
    }
    case ControlKind::EditBox: {
        auto* edit = new FieldEdit(parent);
        edit->setText(toQt(control.text));
        edit->showFromStart();
        return edit;
    }
    case ControlKind::ListView: {
        if (control.name == control::quotePage::list) {
            return new QuoteView(lookFont(control, face), parent);
        }
        const SectionTable* table = findSectionTable(control.name);
        return new SectionView(table != nullptr ? *table : kNoTable, lookFont(control, face),
                               parent);
    }
    case ControlKind::Picture:
        return new PictureBox([name = control.name] { return windowPicture(name); },
                              control.pictureMode, parent);
    case ControlKind::Button:
        return new QPushButton(displayText(control.text), parent);
    case ControlKind::CheckBox:
        return new QCheckBox(displayText(control.text), parent);
    }
    return new QWidget(parent);
}

// The application's default font set for a scope, the previous one restored after it.
class ApplicationFontWhile {
  public:
    explicit ApplicationFontWhile(const QFont& font) : previous_(QApplication::font()) {
        QApplication::setFont(font);
    }
    ~ApplicationFontWhile() { QApplication::setFont(previous_); }
    ApplicationFontWhile(const ApplicationFontWhile&) = delete;
    ApplicationFontWhile& operator=(const ApplicationFontWhile&) = delete;

  private:
    const QFont previous_;
};

} // namespace

MainWindow::MainWindow() {
    installAccessibleInterfaces();
    setObjectName(toQt(kMainWindow));
    setWindowTitle(toQt(kWindowTitle));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    // The outer size holds the frame; until the window manager has framed the window the
    // whole size is client area.
    holdSize(QSize(kWindowFrame.width, kWindowFrame.height));
    placeOnItsScreen();
    captionFitter_ = new CaptionFitter(this);
    {
        // An edit box lays out its empty text once while it is made, in the application's
        // font, before it gets its look's. Made in the edit boxes' own face, the first pages
        // do without loading the desktop's font at all. (Before the event loop runs, changing
        // the application's font tells no widget.)
        const LookStyle& edit = lookStyle(Look::E2);
        const ApplicationFontWhile editFace(face_.font(edit.pixelSize, edit.bold));
        build(true);
    }
}

QWidget* MainWindow::control(std::string_view name) {
    auto found = controls_.find(name);
    if (found == controls_.end() && !complete_) {
        completeBuild();
        found = controls_.find(name);
    }
    return found == controls_.end() ? nullptr : found->second;
}

QWidget* MainWindow::containerFor(std::string_view parent, int page) {
    if (parent.empty()) {
        return this;
    }
    const auto found = controls_.find(parent);
    auto* tabs = found == controls_.end() ? nullptr : dynamic_cast<TabControl*>(found->second);
    return tabs != nullptr ? tabs->page(page) : nullptr;
}

void MainWindow::completeBuild() {
    if (!complete_) {
        complete_ = true;
        build(false);
    }
}

// Parents come before their children in the definition, so one pass in its order builds the
// tree; a second pass adds what the first left out.
void MainWindow::build(bool startPagesOnly) {
    for (const ControlDef& control : controlDefinitions()) {
        if (controls_.contains(control.name) || (startPagesOnly && !onStartPages(control))) {
            continue;
        }
        const Placement place = placementOf(control);
        QWidget* container = containerFor(place.parent, place.page);
        if (container == nullptr) {
            continue; // a parent missing from the definition: the control has nowhere to be
        }
        QWidget* widget = createControl(control, face_, container);
        widget->setObjectName(toQt(control.name));
        applyLook(*widget, control, face_);
        widget->setGeometry(place.rect.left, place.rect.top, place.rect.width, place.rect.height);
        if (auto* tabs = dynamic_cast<TabControl*>(widget)) {
            // Added once the control has its size, which the header's rows depend on.
            for (const TabPageDef& page : tabPagesOf(control.name)) {
                tabs->addPage(toQt(page.title));
            }
        }
        controls_.emplace(std::string(control.name), widget);
        built_.push_back({&control, widget});
    }
    for (; finished_ < built_.size(); ++finished_) {
        const BuiltControl& built = built_[finished_];
        finish(*built.definition, *built.widget);
        if (built.definition->kind == ControlKind::EditBox) {
            if (const ControlDef* caption = captions_.captionOf(*built.definition)) {
                built.widget->setAccessibleName(toQt(captionName(caption->text)));
            }
        } else if (built.definition->kind == ControlKind::ListView) {
            built.widget->setAccessibleName(toQt(pageTitleOf(built.definition->name)));
        }
        if (onBuilt) {
            onBuilt(*built.definition, *built.widget);
        }
    }
}

// Stacking: group box frames lie under everything on their page; the window's own controls
// lie over the tab control's lower edge. Captions fit their text once shown.
void MainWindow::finish(const ControlDef& control, QWidget& widget) {
    if (control.kind == ControlKind::GroupBox) {
        widget.lower();
    } else if (control.parent.empty() && control.kind != ControlKind::TabControl) {
        widget.raise();
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->installEventFilter(captionFitter_);
    }
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!complete_ && !completionScheduled_) {
        completionScheduled_ = true;
        QTimer::singleShot(0, this, &MainWindow::completeBuild);
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitOuterSize();
    prepareBackingStore();
}

// The first paint writes every pixel of the window's backing store. Made at the window's size
// now (what the first paint would do) and mapped in one call, it is not faulted in page by
// page while the window is painted.
void MainWindow::prepareBackingStore() {
    QBackingStore* store = backingStore();
    if (store == nullptr) {
        return;
    }
    if (store->size() != size()) {
        store->resize(size());
    }
    if (const auto* image = dynamic_cast<const QImage*>(store->paintDevice())) {
        mapInAhead(image->constBits(), static_cast<std::size_t>(image->sizeInBytes()));
    }
}

// At its place where the screen has room for it, else moved the least that shows it whole.
void MainWindow::placeOnItsScreen() {
    Rect place = kWindowFrame;
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        place = placeOnScreen(kWindowFrame, {area.x(), area.y(), area.width(), area.height()});
    }
    move(place.left, place.top);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitOuterSize(); // a drag on the frame's edge: the normal window keeps its size
}

// The size of the normal window. No maximum size: a window manager offers maximising only
// to a window whose size hints let it grow (maximising enlarges the frame; the controls keep
// their places). The user's resizing of the normal window is undone as it happens.
void MainWindow::holdSize(QSize client) {
    setMinimumSize(client);
    if (size() != client) {
        resize(client);
    }
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitOuterSize(); // the window manager's frame becomes known with the first moves
}

// The definition gives the outer size, frame and title bar included; the client area is
// what the window manager's frame leaves of it.
void MainWindow::fitOuterSize() {
    if (isMinimized() || isMaximized() || isFullScreen()) {
        return;
    }
    const QSize frame = frameGeometry().size() - geometry().size();
    const Rect area = clientArea(kWindowFrame, frame.width(), frame.height(), controlsExtent_);
    const QSize client(area.width, area.height);
    if (client.isValid() && (client != size() || client != minimumSize())) {
        holdSize(client);
    }
}

} // namespace steel
