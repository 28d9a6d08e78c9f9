#include "start_up.h"

#include "main_window.h"
#include "qt_form.h"
#include "tab_control.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QTimer>

namespace steel {

namespace {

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

void StartUp::buildStartPages(MainWindow& window) const {
    if (!steps_.startPagesInEditFace) {
        window.buildStartPages();
        return;
    }
    // Before the event loop runs, changing the application's font tells no widget.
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
}

} // namespace steel
