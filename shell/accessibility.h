// What a screen reader finds in the window beyond Qt's own widgets: the window as a frame with
// its title, each tab control's header as a page tab list whose tabs are pressed as a mouse
// click presses them, and each drawing as a graphic.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace steel {

// The factory Qt asks for an object's accessible interface; nullptr for objects it leaves to Qt.
QAccessibleInterface* accessibleInterfaceFor(const QString& className, QObject* object);

// Registers the factory with Qt; a second call changes nothing.
void installAccessibleInterfaces();

} // namespace steel
