// The window's icon in the notification area, and the menu it pops up.
#pragma once

#include "pages/bindings.h"

#include <QSystemTrayIcon>

#include <functional>
#include <span>

class QWidget;

namespace steel {

// The tray events, in order, that one activation of the icon raises. Qt reports a double
// click as Trigger and then DoubleClick; the tray's own event types for it are 1, 2 and 1 (the
// second release follows the double click), so DoubleClick raises its event and one more
// click, and the window ends as it was.
std::span<const Event> trayEventsOf(QSystemTrayIcon::ActivationReason reason);

// Creates the icon, owned by the window (an icon owned by the application object outlives
// the platform's tray and crashes at exit), with the window's icon and the tray tip, shows it,
// and sends each tray event of an activation to `raise`. No context menu of Qt's own: the
// program pops its menu from the tray event handler.
QSystemTrayIcon* installTrayIcon(QWidget& window, std::function<void(Event)> raise);

// Shows "关闭" then "打开" (checked, no action of its own) at the pointer, with the menu's
// right edge 5 pixels left of it and its top 5 pixels above, and waits until it closes. Returns
// the form name of the chosen item, or empty when none was chosen.
ControlName popupTrayMenu(QWidget& owner);

} // namespace steel
