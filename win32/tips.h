// Tips at controls, as a tooltip control shows them: each control's hover tip (shown while the
// pointer rests on it), and a tip shown at once beside a control, without a message box, until
// the next one or until it times out.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace steel::win32 {

// Ctrl and the capital letter as Windows names the key in tips and menus: "Ctrl+J".
inline std::string keyName(char letter) {
    return std::string("Ctrl+") + letter;
}

class Tips {
  public:
    Tips() = default;
    Tips(const Tips&) = delete;
    Tips& operator=(const Tips&) = delete;
    ~Tips();

    // The tooltip windows, owned by the main window, in the font given (the system's tip font
    // may lack Chinese); the timer of the shown tip is the owner's.
    void create(HWND owner, HFONT font);
    void setFont(HFONT font);
    // The control's hover tip from now on; lines are separated by "\n".
    void setHoverTip(HWND control, std::wstring_view text);
    // The text shown at once below the control's middle; it hides after a few seconds, or
    // earlier when another tip is shown.
    void showAt(HWND control, std::wstring_view text);
    // Hides the tip shown at once (the owner's timer has run out).
    void hideShown();
    bool isShowing() const { return showing_; }

    // The owner's timer that hides the shown tip.
    static constexpr UINT_PTR kHideTimer = 0x7153;

  private:
    HWND owner_ = nullptr;
    HWND hover_ = nullptr;
    HWND shown_ = nullptr;
    std::wstring shownText_; // the tooltip reads it through the pointer it was given
    bool showing_ = false;
};

} // namespace steel::win32
