// The one table of (control, event) → handler through which every form implementation
// dispatches. Each page family contributes its own rows; dispatch searches them all.
#pragma once

#include "form_interface.h"

#include <cstdint>
#include <span>

namespace steel {

enum class Event : std::uint8_t {
    FocusGained, // edit box or section table received the keyboard focus
    TextChanged, // user edit or writeText
    RowClicked,  // completed left click on a section table, also on its empty part
    TabClicked,  // completed left click on a tab control, after the page change
    Clicked,     // completed left click on a button, picture or label
    LeftPressed, // left button pressed on a check box or label
    MouseMoved,  // pointer moved over a label or the window's own surface
    WindowMoved, // the main window's position or state changed (minimising included)
    TrayClicked, // left button released on the tray icon
    TrayDoubleClicked,
    TrayContextMenu, // right button released on the tray icon
    MenuChosen,      // a tray menu item was chosen
    Chosen,          // the user chose another item of a choice control (a click, an arrow key)
};

// Form names of the controls that have no form name of their own in the window definition.
inline constexpr ControlName kMainWindow = "主窗口";
inline constexpr ControlName kMenuClose = "关闭";
inline constexpr ControlName kMenuOpen = "打开";

struct Binding;

// A handler gets the row it was bound by: the control the event came from and the data of
// the page it serves, so one handler serves every page of a family.
using Handler = void (*)(FormInterface& form, const Binding& row);

struct Binding {
    ControlName control;
    Event event;
    Handler handler;
    const void* page = nullptr; // the page data, of the type the handler reads it as

    template <typename Page> const Page& pageData() const {
        return *static_cast<const Page*>(page);
    }
};

// Rows of each page family.
std::span<const Binding> plateBindings();
std::span<const Binding> barTubeBindings();
std::span<const Binding> sectionBindings(); // rolled sections and the H-beam look-up page
std::span<const Binding> hBeamCalcBindings();
std::span<const Binding> toolBindings();          // weighing difference and amount in capitals
std::span<const Binding> quoteBindings();         // the quote list page and 加入清单
std::span<const Binding> sectionSearchBindings(); // "型钢查询"
std::span<const Binding> tabBindings();
std::span<const Binding> windowBindings(); // on-top check box, link labels, hover colours

// What the calculator picture says on a desktop that has none of the calculators it knows.
inline constexpr std::string_view kNoCalculator = "没有找到计算器：请安装桌面的计算器程序";

// Every row of every family, in the order dispatch searches them.
std::span<const Binding> allBindings();

// The first row bound to (control, event), its handler, or whether there is one.
const Binding* findBinding(ControlName control, Event event);
Handler findHandler(ControlName control, Event event);
bool isBound(ControlName control, Event event);

// Runs the bound handler, if any, to its end.
void dispatch(FormInterface& form, ControlName control, Event event);

} // namespace steel
