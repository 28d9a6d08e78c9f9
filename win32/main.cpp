// The native Windows window: built from the window definition, drawn with the system's own
// controls. Page logic is not attached yet; switching tab pages only shows their controls.
#include "gdi_cache.h"
#include "pages/form_definition.h"
#include "wide_text.h"
#include "window_builder.h"

#include <windows.h>

#include <commctrl.h>

namespace steel::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"KestrunMainWindow";

struct MainWindow {
    GdiCache gdi;
    BuiltWindow built;
};

MainWindow* mainWindowOf(HWND window) {
    return reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    MainWindow* state = mainWindowOf(window);
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (state != nullptr) {
            HBRUSH brush = colourControl(state->built, state->gdi, reinterpret_cast<HWND>(lParam),
                                         reinterpret_cast<HDC>(wParam));
            if (brush != nullptr) {
                return reinterpret_cast<LRESULT>(brush);
            }
        }
        break;
    case WM_NOTIFY:
        if (state != nullptr && reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) {
            showCurrentPages(state->built);
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool registerWindowClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kWindowClass;
    return RegisterClassExW(&windowClass) != 0;
}

// Fixed single frame with minimise and maximise buttons; the user cannot resize it.
constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;

int run(HINSTANCE instance, int show) {
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    if (!registerWindowClass(instance)) {
        return 1;
    }
    MainWindow state;
    const std::wstring title = toWide(kWindowTitle);
    HWND window = CreateWindowExW(0, kWindowClass, title.c_str(), kWindowStyle, kWindowFrame.left,
                                  kWindowFrame.top, kWindowFrame.width, kWindowFrame.height,
                                  nullptr, nullptr, instance, &state);
    if (window == nullptr) {
        return 1;
    }
    buildControls(window, state.gdi, state.built);
    showCurrentPages(state.built);
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace
} // namespace steel::win32

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    return steel::win32::run(instance, show);
}
