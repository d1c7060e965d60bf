#include "kestrova/number_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>
#include <version>

#include "full_width.hpp"
#include "number_reading.hpp"

namespace kestrova {
namespace {

// Room for any number text a person types; longer texts still work, through
// a heap buffer.
constexpr std::size_t kInlineBytes = 128;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Writes text with its full-width forms folded to ASCII into out, which has
// room for text.size() bytes (folding never lengthens a text). Returns the
// length written.
std::size_t fold(std::string_view text, char* out) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const auto f = detail::foldFullWidth(text.substr(i))) {
            out[n++] = f->ascii;
            i += f->length;
        } else {
            out[n++] = text[i++];
        }
    }
    return n;
}

// Checks the shape of a folded number text and rewrites it in place as the
// plain form from_chars reads: "-" if negative, digits, "." for the
// separator. Returns the new length, or nothing when the shape is wrong.
std::optional<std::size_t> toPlainForm(char* s, std::size_t size, std::string_view sep) {
    std::size_t i = 0;
    std::size_t w = 0;
    while (i < size && isBlank(s[i])) ++i;
    if (i < size && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') s[w++] = '-';
        ++i;
    }
    bool digits = false;
    bool separator = false;
    while (i < size) {
        if (isDigit(s[i])) {
            s[w++] = s[i++];
            digits = true;
        } else if (!separator && std::string_view(s + i, size - i).starts_with(sep)) {
            s[w++] = '.';
            i += sep.size();
            separator = true;
        } else {
            break;
        }
    }
    while (i < size && isBlank(s[i])) ++i;
    if (i != size || !digits) return std::nullopt;
    return w;
}

#if defined(__cpp_lib_to_chars)
// from_chars reports both overflow and underflow as out of range; only a
// value of 1 or more in magnitude can overflow.
bool overflows(std::string_view plain) {
    for (const char c : plain) {
        if (c == '.') return false;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

std::optional<double> readPlain(std::string_view plain) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        if (overflows(plain)) return std::nullopt;
        return plain.starts_with('-') ? -0.0 : 0.0;  // the nearest double to a tiny value
    }
    if (ec != std::errc{} || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}
#else
// Standard libraries without from_chars for double (libc++ before 14, as in
// WebAssembly builds): strtod of a C library that rounds correctly, in the C
// locale, reads the plain form to the same double. Subnormals stay, as above;
// only an overflow, which strtod gives as infinity, is no number.
std::optional<double> readPlain(std::string_view plain) {
    const std::string terminated(plain);
    char* end = nullptr;
    const double value = std::strtod(terminated.c_str(), &end);
    if (end != terminated.c_str() + terminated.size() || std::isinf(value)) return std::nullopt;
    return value;
}
#endif

std::optional<double> readInBuffer(std::string_view text, std::string_view sep, char* buffer) {
    const std::size_t folded = fold(text, buffer);
    const auto plain = toPlainForm(buffer, folded, sep);
    if (!plain) return std::nullopt;
    return readPlain({buffer, *plain});
}

// Most texts people type are a few plain digits; their value is exact as a
// double, so the general path need not run for them.
bool readShortDigits(std::string_view text, double& value) {
    if (text.empty() || text.size() > 15) return false;
    std::uint64_t n = 0;
    for (const char c : text) {
        if (!isDigit(c)) return false;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    value = static_cast<double>(n);
    return true;
}

// The general path, kept apart from the common one so that a few plain
// digits are read without a buffer on the stack.
bool readInFull(std::string_view text, DecimalSeparator separator, double& value) {
    std::optional<double> number;
    if (text.size() <= kInlineBytes) {
        std::array<char, kInlineBytes> buffer;
        number = readInBuffer(text, separator.text(), buffer.data());
    } else {
        std::string buffer(text.size(), '\0');
        number = readInBuffer(text, separator.text(), buffer.data());
    }
    if (!number) return false;
    value = *number;
    return true;
}

}  // namespace

namespace detail {

bool readNumberInto(std::string_view text, DecimalSeparator separator, double& value) {
    return readShortDigits(text, value) || readInFull(text, separator, value);
}

}  // namespace detail

std::optional<double> readNumberText(std::string_view text, DecimalSeparator separator) {
    double value = 0.0;
    if (!detail::readNumberInto(text, separator, value)) return std::nullopt;
    return value;
}

}  // namespace kestrova
