// The system clipboard as the amount page's copy button fills it: the text as Unicode and,
// for programs that read only the ANSI form, in the Chinese code page (GBK).
#pragma once

#include "pages/form_interface.h"

#include <windows.h>

namespace steel::win32 {

class SystemClipboard final : public Clipboard {
  public:
    explicit SystemClipboard(HWND owner = nullptr) : owner_(owner) {}
    void setOwner(HWND owner) { owner_ = owner; }
    void setText(std::string_view utf8) override;

  private:
    HWND owner_;
};

// The clipboard's Unicode text as UTF-8; empty when it holds none.
std::string clipboardText(HWND owner);

} // namespace steel::win32
