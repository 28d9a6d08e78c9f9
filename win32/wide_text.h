// The definition's texts are UTF-8; the wide Win32 calls take UTF-16.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace steel::win32 {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);

// How many UTF-16 units the first `bytes` bytes of a UTF-8 text make (a character cut by
// the end counts whole).
int utf16Length(std::string_view utf8, std::size_t bytes);

} // namespace steel::win32
