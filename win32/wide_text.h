// The definition's texts are UTF-8; the wide Win32 calls take UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace steel::win32 {

std::wstring toWide(std::string_view utf8);

} // namespace steel::win32
