#include "tips.h"

#include <commctrl.h>

namespace steel::win32 {

namespace {

constexpr int kMaxTipWidth = 480; // px; also what makes "\n" break a tip's lines
constexpr UINT kShownForMs = 5000;

HWND makeTooltip(HWND owner, HFONT font) {
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (tip != nullptr) {
        SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
        SendMessageW(tip, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return tip;
}

TTTOOLINFOW toolOf(HWND owner, HWND control, UINT flags) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | flags;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    return tool;
}

} // namespace

Tips::~Tips() {
    for (HWND tip : {hover_, shown_}) {
        if (tip != nullptr) {
            DestroyWindow(tip);
        }
    }
}

void Tips::create(HWND owner, HFONT font) {
    owner_ = owner;
    hover_ = makeTooltip(owner, font);
    shown_ = makeTooltip(owner, font);
}

void Tips::setFont(HFONT font) {
    for (HWND tip : {hover_, shown_}) {
        if (tip != nullptr) {
            SendMessageW(tip, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
    }
}

void Tips::setHoverTip(HWND control, std::wstring_view text) {
    if (hover_ == nullptr) {
        return;
    }
    std::wstring copy(text); // the tooltip keeps a copy of its own
    TTTOOLINFOW tool = toolOf(owner_, control, TTF_SUBCLASS);
    TTTOOLINFOW probe = toolOf(owner_, control, 0);
    const bool known =
        SendMessageW(hover_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&probe)) != 0;
    tool.lpszText = copy.data();
    SendMessageW(hover_, known ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
                 reinterpret_cast<LPARAM>(&tool));
}

void Tips::showAt(HWND control, std::wstring_view text) {
    if (shown_ == nullptr) {
        return;
    }
    hideShown();
    shownText_.assign(text);
    TTTOOLINFOW tool = toolOf(owner_, control, TTF_TRACK | TTF_ABSOLUTE);
    tool.lpszText = shownText_.data();
    SendMessageW(shown_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    RECT area;
    GetWindowRect(control, &area);
    SendMessageW(shown_, TTM_TRACKPOSITION, 0,
                 MAKELPARAM((area.left + area.right) / 2, area.bottom + 2));
    SendMessageW(shown_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    showing_ = true;
    SetTimer(owner_, kHideTimer, kShownForMs, nullptr);
}

void Tips::hideShown() {
    KillTimer(owner_, kHideTimer);
    if (!showing_) {
        return;
    }
    showing_ = false;
    SendMessageW(shown_, TTM_TRACKACTIVATE, FALSE, 0);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = owner_;
    // The one tool of this tooltip, whichever control it stood at.
    if (SendMessageW(shown_, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)) != 0) {
        SendMessageW(shown_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

} // namespace steel::win32
