// UTF-8, the program's text, to and from UTF-16, the text of the Win32 API.
#pragma once

#include <string>
#include <string_view>

namespace kestrova::window::win32 {

std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view utf16);

}  // namespace kestrova::window::win32
