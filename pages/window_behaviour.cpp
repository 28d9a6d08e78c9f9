// The window as a resident tool: tray toggling, hiding when minimised, staying on top, the
// link labels with their hover colours, the calculator picture and ending from the tray menu.
#include "bindings.h"

#include <array>
#include <cstdint>

namespace steel {
namespace {

constexpr std::uint32_t kLinkGreen = 0x008000;
constexpr std::uint32_t kHoverRed = 0xFF0000;
constexpr std::uint32_t kBlack = 0x000000;

void toggleWindow(FormInterface& form) {
    if (!form.isVisible()) {
        form.setVisible(true);
        form.setWindowState(kStateNormal); // restores a minimised window and activates it
    } else {
        form.setVisible(false);
    }
}

// Where the desktop has no tray there is no icon to bring the window back: it only
// minimises, staying on the taskbar.
void hideWhenMinimised(FormInterface& form) {
    if (form.windowState() == kStateMinimised && form.hasSystemTray()) {
        form.setVisible(false);
    }
}

// The pointer crossed the window's own surface: every link label takes its resting colour.
void resetLinkColours(FormInterface& form) {
    form.setTextColour("标签36", kLinkGreen);
    form.setTextColour("标签37", kBlack);
    form.setTextColour("标签42", kLinkGreen);
}

template <const char* Label> void hoverRed(FormInterface& form) {
    form.setTextColour(Label, kHoverRed);
}

constexpr char kMessengerLabel[] = "标签36";
constexpr char kQrCaptionLabel[] = "标签37";
constexpr char kCompanyLabel[] = "标签42";

constexpr std::array kBindings{
    Binding{kMainWindow, Event::TrayClicked, toggleWindow},
    Binding{kMainWindow, Event::TrayContextMenu, [](FormInterface& f) { f.popupTrayMenu(); }},
    Binding{kMainWindow, Event::WindowMoved, hideWhenMinimised},
    Binding{kMainWindow, Event::MouseMoved, resetLinkColours},
    Binding{kMessengerLabel, Event::MouseMoved, hoverRed<kMessengerLabel>},
    Binding{kQrCaptionLabel, Event::MouseMoved, hoverRed<kQrCaptionLabel>},
    Binding{kCompanyLabel, Event::MouseMoved, hoverRed<kCompanyLabel>},
    Binding{kMessengerLabel, Event::LeftPressed,
            [](FormInterface& f) { f.startProgram(ExternalProgram::MessengerChat); }},
    Binding{kCompanyLabel, Event::LeftPressed,
            [](FormInterface& f) { f.startProgram(ExternalProgram::MakerWebsite); }},
    Binding{"计算器", Event::LeftPressed,
            [](FormInterface& f) { f.startProgram(ExternalProgram::Calculator); }},
    // Only ever sets the on-top state; the check mark toggles on its own.
    Binding{"选择框1", Event::LeftPressed, [](FormInterface& f) { f.setAlwaysOnTop(true); }},
    Binding{kMenuClose, Event::MenuChosen, [](FormInterface& f) { f.endProgram(0); }},
};

} // namespace

std::span<const Binding> windowBindings() {
    return kBindings;
}

} // namespace steel
