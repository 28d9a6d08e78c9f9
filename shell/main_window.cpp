#include "main_window.h"

#include "accessibility.h"
#include "caption_fitting.h"
#include "field_edit.h"
#include "figure_view.h"
#include "group_frame.h"
#include "looks.h"
#include "pages/placement.h"
#include "picture_box.h"
#include "quote_view.h"
#include "rows_view.h"
#include "section_view.h"
#include "tab_control.h"
#include "text_convert.h"
#include "window_pictures.h"

#include "pages/bindings.h"
#include "pages/controls.h"
#include "pages/form_definition.h"
#include "sections/section_tables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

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

// Whether the control lies on pages that are all current when the window opens (page 0 of
// every tab control), or on the window itself.
bool onStartPages(const ControlDef& control) {
    return liesOnShownPages(control.name, [](std::string_view) { return 0; });
}

std::vector<PageRef> pagesAfterTheFirst() {
    std::vector<PageRef> pages;
    for (const ControlDef& control : controlDefinitions()) {
        if (control.kind == ControlKind::TabControl) {
            for (const TabPageDef& page : tabPagesOf(control.name)) {
                if (page.index > 0) {
                    pages.push_back({control.name, page.index});
                }
            }
        }
    }
    return pages;
}

QTableView* createListView(const ControlDef& control, const HandbookFace& face, QWidget* parent) {
    switch (control.rows) {
    case ListRows::QuoteList:
        return new QuoteView(lookFont(control, face), parent);
    case ListRows::Provided:
        return new RowsView(lookFont(control, face), parent);
    case ListRows::SectionTable:
        break;
    }
    const SectionTable* table = sectionTableOf(control.name);
    return new SectionView(table != nullptr ? *table : kNoTable, lookFont(control, face), parent);
}

// The control's own background; the button face where it has none.
QColor backgroundOf(const ControlDef& control, const QWidget& parent) {
    const std::uint32_t background = effectiveStyle(control).background;
    return background == kNoColour ? parent.palette().color(QPalette::Button)
                                   : toColour(background);
}

QWidget* createControl(const ControlDef& control, const HandbookFace& face,
                       FieldPanelStyle& fieldStyle, QWidget* parent) {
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
        auto* edit = new FieldEdit(fieldStyle, parent);
        edit->showWritten(toQt(control.text));
        return edit;
    }
    case ControlKind::ListView: {
        QTableView* view = createListView(control, face, parent);
        view->setStyle(&fieldStyle); // for the grid's colour
        return view;
    }
    case ControlKind::Drawing:
        return new FigureView(backgroundOf(control, *parent), parent);
    case ControlKind::Picture:
        return new PictureBox([name = control.name] { return windowPicture(name); },
                              control.pictureMode, parent);
    case ControlKind::Button:
        return new QPushButton(displayText(control.text), parent);
    case ControlKind::CheckBox:
        return new QCheckBox(displayText(control.text), parent);
    case ControlKind::Choice:
        return new QComboBox(parent); // its items come from page logic
    }
    return new QWidget(parent);
}

} // namespace

MainWindow::MainWindow() : laterPages_(pagesAfterTheFirst()) {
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
    fieldStyle_ = new FieldPanelStyle(this);
}

QWidget* MainWindow::control(std::string_view name) const {
    const auto found = controls_.find(name);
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

void MainWindow::buildStartPages() {
    build(onStartPages);
}

void MainWindow::buildPage(std::string_view tabControl, int page) {
    if (!builtPages_.emplace(std::string(tabControl), page).second) {
        return;
    }
    const PageRef holder = pageOf(tabControl);
    if (!holder.tabControl.empty() && control(tabControl) == nullptr) {
        buildPage(holder.tabControl, holder.page);
    }
    // Shown with the page: the pages up the tree that hold it, and the first page of every
    // other tab control.
    std::vector<PageRef> shown{{tabControl, page}};
    for (PageRef up = holder; !up.tabControl.empty() && shown.size() < 8;
         up = pageOf(up.tabControl)) {
        shown.push_back(up);
    }
    const auto shownPage = [&shown](std::string_view tabs) {
        const auto found = std::find_if(shown.begin(), shown.end(), [tabs](const PageRef& ref) {
            return ref.tabControl == tabs;
        });
        return found == shown.end() ? 0 : found->page;
    };
    build([&shownPage](const ControlDef& control) {
        return liesOnShownPages(control.name, shownPage);
    });
}

bool MainWindow::buildNextPage() {
    for (; nextPage_ < laterPages_.size(); ++nextPage_) {
        const PageRef& next = laterPages_[nextPage_];
        if (!builtPages_.contains({std::string(next.tabControl), next.page})) {
            buildPage(next.tabControl, next.page);
            ++nextPage_;
            return true;
        }
    }
    return false;
}

void MainWindow::buildRemainingPages() {
    if (!remainingBuilt_) {
        remainingBuilt_ = true;
        while (buildNextPage()) {
        }
        build([](const ControlDef&) { return true; }); // whatever lies on no page of its own
    }
}

// Parents come before their children in the definition, so one pass in its order builds the
// tree; a second pass adds what the first left out.
template <typename Wanted> void MainWindow::build(Wanted wanted) {
    for (const ControlDef& control : controlDefinitions()) {
        if (controls_.contains(control.name) || !wanted(control)) {
            continue;
        }
        const Placement place = placementOf(control);
        QWidget* container = containerFor(place.parent, place.page);
        if (container == nullptr) {
            continue; // a parent missing from the definition: the control has nowhere to be
        }
        QWidget* widget = createControl(control, face_, *fieldStyle_, container);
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
        } else if (built.definition->kind == ControlKind::ListView ||
                   built.definition->kind == ControlKind::Drawing ||
                   built.definition->kind == ControlKind::Choice) {
            built.widget->setAccessibleName(toQt(viewNameOf(*built.definition)));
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

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitOuterSize();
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

// Leaving the maximised state, the window manager gives the frame back its borders after the
// window's own resize has been delivered, and no further event tells of it: the size is fitted
// again once the frame has settled.
void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        constexpr int kFrameSettlesMs = 150;
        QTimer::singleShot(kFrameSettlesMs, this, &MainWindow::fitOuterSize);
    }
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
