#include "tray.h"

#include "text_convert.h"

#include "pages/form_definition.h"

#include <QCursor>
#include <QMenu>
#include <QWidget>

#include <array>
#include <utility>

namespace steel {

namespace {

constexpr std::array kClick{Event::TrayClicked};
constexpr std::array kDoubleClick{Event::TrayDoubleClicked, Event::TrayClicked};
constexpr std::array kContextMenu{Event::TrayContextMenu};

} // namespace

std::span<const Event> trayEventsOf(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return kClick;
    case QSystemTrayIcon::DoubleClick:
        return kDoubleClick;
    case QSystemTrayIcon::Context:
        return kContextMenu;
    default:
        return {}; // the middle button has no tray event
    }
}

QSystemTrayIcon* installTrayIcon(QWidget& window, std::function<void(Event)> raise) {
    auto* icon = new QSystemTrayIcon(window.windowIcon(), &window);
    icon->setToolTip(toQt(kTrayTip));
    QObject::connect(icon, &QSystemTrayIcon::activated, icon,
                     [raise = std::move(raise)](QSystemTrayIcon::ActivationReason reason) {
                         for (const Event event : trayEventsOf(reason)) {
                             raise(event);
                         }
                     });
    icon->show();
    return icon;
}

ControlName popupTrayMenu(QWidget& owner) {
    if (owner.isVisible()) {
        owner.activateWindow(); // to the foreground; a hidden window stays hidden
    }
    QMenu menu(&owner);
    menu.setTitle(toQt(kTrayMenuTitle));
    QAction* close = menu.addAction(toQt(kTrayMenuClose));
    QAction* open = menu.addAction(toQt(kTrayMenuOpen));
    open->setCheckable(true);
    open->setChecked(true);
    const QPoint pointer = QCursor::pos();
    const QAction* chosen =
        menu.exec(QPoint(pointer.x() - 5 - menu.sizeHint().width(), pointer.y() - 5));
    if (chosen == close) {
        return kMenuClose;
    }
    return chosen == open ? kMenuOpen : ControlName();
}

} // namespace steel
