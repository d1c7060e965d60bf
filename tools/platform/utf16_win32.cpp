/*
 * Converts each way with two calls to Windows: the first, without a buffer, gives the length, and
 * the second fills a string of that size.
 */
#include <windows.h>

#include <climits>
#include <stdexcept>

#include "platform/utf16.hpp"

namespace kestrova::platform {
namespace {

int lengthOf(std::size_t size) {
    // The Windows calls count in int, so a larger size would not survive the cast.
    if (size > INT_MAX) throw std::length_error("text too long for the system");
    return static_cast<int>(size);
}

}  // namespace

std::wstring toUtf16(std::string_view utf8) {
    // Windows treats a length of zero as an error, so empty text is answered here.
    if (utf8.empty()) return {};
    const int in = lengthOf(utf8.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in, out.data(), n);
    return out;
}

std::string toUtf8(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int in = lengthOf(utf16.size());
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in, out.data(), n, nullptr, nullptr);
    return out;
}

}  // namespace kestrova::platform
