// The native Windows window: built from the window definition, drawn with the system's own
// controls, page logic attached through the shared event model.
#include "desktop.h"
#include "floating_point.h"
#include "win32_form.h"

#include "pages/quote_book.h"
#include "pages/settings_book.h"

#include <windows.h>

#include <chrono>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    steel::win32::resetFloatingPoint();
    steel::QuoteBook quotes(steel::win32::applicationDataFolder(),
                            std::chrono::system_clock::now());
    steel::SettingsBook settings(steel::win32::applicationDataFolder(),
                                 std::chrono::system_clock::now());
    steel::win32::Win32Form form;
    if (!form.create(instance)) {
        return 1;
    }
    form.useQuoteBook(quotes);
    form.useSettings(settings);
    form.show(show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!form.handleKey(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
