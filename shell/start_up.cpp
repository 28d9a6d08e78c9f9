#include "start_up.h"

#include "main_window.h"
#include "qt_form.h"
#include "tab_control.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QTimer>

namespace steel {

namespace {

// The window's start grows the heap by about 1.4 MB; 2 MB leaves room to spare.
constexpr std::size_t kStartHeap = std::size_t{2} << 20;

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

// The first paint writes every pixel of the window's backing store. Made at the window's size
// now (what the first paint would do) and mapped in one call, it is not faulted in page by
// page while the window is painted.
void prepareBackingStore(QWidget& window) {
    QBackingStore* store = window.backingStore();
    if (store == nullptr) {
        return;
    }
    if (store->size() != window.size()) {
        store->resize(window.size());
    }
    if (const auto* image = dynamic_cast<const QImage*>(store->paintDevice())) {
        mapInAhead(image->constBits(), static_cast<std::size_t>(image->sizeInBytes()));
    }
}

// Draws the later pages not shown off screen, from the index `next` on, one per turn of the
// event loop. Drawing a page loads the glyphs of its texts at their sizes and its pictures;
// nothing of it reaches the screen.
void drawPagesInTurn(MainWindow& window, std::size_t next) {
    const std::vector<PageRef>& pages = window.laterPages();
    if (next >= pages.size()) {
        return;
    }
    const auto* tabs = dynamic_cast<const TabControl*>(window.control(pages[next].tabControl));
    QWidget* page = tabs != nullptr ? tabs->page(pages[next].page) : nullptr;
    if (page != nullptr && !page->isVisible()) {
        QImage scratch(page->size(), QImage::Format_RGB32);
        page->render(&scratch);
    }
    QTimer::singleShot(0, &window, [&window, next] { drawPagesInTurn(window, next + 1); });
}

// One page per turn of the event loop, so that input arriving meanwhile waits for one page at
// most (a tab pressed before its page is built builds that page at once: QtForm::showPage).
void buildPagesInTurn(MainWindow& window, bool drawAhead) {
    if (window.buildNextPage()) {
        QTimer::singleShot(0, &window,
                           [&window, drawAhead] { buildPagesInTurn(window, drawAhead); });
        return;
    }
    window.buildRemainingPages();
    if (drawAhead) {
        drawPagesInTurn(window, 0);
    }
}

// Starts building the window's remaining pages in the event loop's next turn after its first
// paint (the paint has been flushed by then), and removes itself.
class RemainingPagesAfterFirstPaint final : public QObject {
  public:
    RemainingPagesAfterFirstPaint(MainWindow& window, bool drawAhead)
        : QObject(&window), drawAhead_(drawAhead) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            auto* window = static_cast<MainWindow*>(watched);
            QTimer::singleShot(0, window, [window, drawAhead = drawAhead_] {
                buildPagesInTurn(*window, drawAhead);
            });
            deleteLater();
        }
        return false;
    }

  private:
    bool drawAhead_;
};

} // namespace

StartUp::StartUp(StartSteps steps) : steps_(steps) {
    if (steps_.fontConfigurationAhead || steps_.heapAhead) {
        ahead_.emplace(steps_.heapAhead ? kStartHeap : 0, steps_.fontConfigurationAhead);
    }
}

void StartUp::applicationStarted() {
    if (ahead_) {
        ahead_->wait();
    }
    if (steps_.accessibilityFirst) {
        // Accessibility connects to the desktop's session bus; where none is known, D-Bus
        // forks its launcher, which write-protects every page of the program. Started now
        // rather than by the window's first caption, with the heap mapped in again after it,
        // the window is built on pages that are ready.
        QAccessible::isActive();
        if (ahead_) {
            ahead_->mapHeapAgain();
        }
    }
}

void StartUp::buildStartPages(MainWindow& window) const {
    if (!steps_.startPagesInEditFace) {
        window.buildStartPages();
        return;
    }
    // An edit box lays out its empty text once while it is made, in the application's font,
    // before it gets its look's. Made in the edit boxes' own face, the first pages do without
    // loading the desktop's font at all. (Before the event loop runs, changing the
    // application's font tells no widget.)
    const LookStyle& edit = lookStyle(Look::E2);
    const ApplicationFontWhile editFace(window.face().font(edit.pixelSize, edit.bold));
    window.buildStartPages();
}

void StartUp::show(QtForm& form, MainWindow& window) const {
    if (steps_.remainingPagesAfterFirstPaint) {
        new RemainingPagesAfterFirstPaint(window, steps_.pagesDrawnAhead);
    } else {
        window.buildRemainingPages();
        if (steps_.pagesDrawnAhead) {
            drawPagesInTurn(window, 0);
        }
    }
    form.show();
    if (steps_.backingStoreAhead) {
        prepareBackingStore(window);
    }
}

} // namespace steel
