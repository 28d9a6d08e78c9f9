#include "caption_fitting.h"

#include "group_frame.h"
#include "tab_control.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <vector>

namespace steel {

namespace {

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

} // namespace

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

bool CaptionFitter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            label->removeEventFilter(this);
            fitToText(*label);
        }
    }
    return false;
}

} // namespace steel
