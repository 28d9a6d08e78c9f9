#include "clipboard.h"

#include "wide_text.h"

#include <cstring>
#include <string>

namespace steel::win32 {

namespace {

constexpr UINT kChineseCodePage = 936;

// A movable global block holding the bytes, as the clipboard takes ownership of it.
HGLOBAL globalCopy(const void* bytes, std::size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (block == nullptr) {
        return nullptr;
    }
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    return block;
}

std::string toChineseCodePage(const std::wstring& wide) {
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(kChineseCodePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(kChineseCodePage, 0, wide.data(), size, ansi.data(), length, nullptr,
                        nullptr);
    return ansi;
}

void put(UINT format, HGLOBAL block) {
    if (block != nullptr && SetClipboardData(format, block) == nullptr) {
        GlobalFree(block); // not taken
    }
}

} // namespace

void SystemClipboard::setText(std::string_view utf8) {
    if (!OpenClipboard(owner_)) {
        return;
    }
    EmptyClipboard();
    const std::wstring wide = toWide(utf8);
    put(CF_UNICODETEXT, globalCopy(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t)));
    const std::string ansi = toChineseCodePage(wide);
    put(CF_TEXT, globalCopy(ansi.c_str(), ansi.size() + 1));
    CloseClipboard();
}

std::string clipboardText(HWND owner) {
    if (!OpenClipboard(owner)) {
        return {};
    }
    std::string text;
    if (HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(block))) {
            text = toUtf8(wide);
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace steel::win32
