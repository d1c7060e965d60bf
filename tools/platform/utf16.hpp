// UTF-8 to UTF-16 and back, for the wide Windows calls. Malformed input
// becomes U+FFFD rather than an error: a file name is reported, not judged.
#pragma once

#include <string>
#include <string_view>

namespace kestrova::platform {

std::wstring toUtf16(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);

}  // namespace kestrova::platform
