#include "lib/decimal/index_text.hpp"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>

namespace kestrova::decimal {

std::optional<double> readIndexText(std::string_view text) noexcept {
    if (text.empty()) return std::nullopt;
#if defined(__cpp_lib_to_chars)
    double value = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
#else
    // libc++ before 17 (the page's WebAssembly build) reads no double with
    // from_chars; the tools keep the C locale's numbers, so strtod reads the same.
    if (std::isspace(static_cast<unsigned char>(text.front())) != 0) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.data() + copy.size()) return std::nullopt;
    return value;
#endif
}

}  // namespace kestrova::decimal
