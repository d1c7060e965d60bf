#include "encoding/utf8_check.hpp"

#include <cstdint>
#include <cstring>

namespace kestrova::encoding {
namespace {

bool continuation(unsigned char c) noexcept {
    return (c & 0xC0) == 0x80;
}

// Checks one multi-byte sequence starting at p (lead byte >= 0x80). Returns
// its length, 0 when invalid, or -1 when it is valid so far but cut off.
int sequenceAt(const unsigned char* p, std::size_t left) noexcept {
    const unsigned char lead = p[0];
    int length = 0;
    unsigned char low = 0x80;  // the range the second byte must lie in
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if (static_cast<std::size_t>(i) >= left) return -1;
        const unsigned char c = p[i];
        if (i == 1 ? (c < low || c > high) : !continuation(c)) return 0;
    }
    return length;
}

// ASCII runs dominate CSV (digits, commas), so they are skipped eight bytes
// at a time.
std::size_t asciiRun(const unsigned char* p, std::size_t left) noexcept {
    std::size_t i = 0;
    for (; i + 8 <= left; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        if (word & 0x8080808080808080u) break;
    }
    while (i < left && p[i] < 0x80) ++i;
    return i;
}

}  // namespace

Utf8Scan scanUtf8(std::string_view text) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        i += asciiRun(p + i, size - i);
        if (i == size) break;
        const int n = sequenceAt(p + i, size - i);
        if (n <= 0) return {i, n < 0};
        i += static_cast<std::size_t>(n);
    }
    return {size, false};
}

}  // namespace kestrova::encoding
