#include "lib/table/encoding/utf8_check.hpp"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The three-byte sequences of Japanese text (U+0800..U+FFFF but for the
// surrogates and the overlong forms E0 80..9F) in one test of four bytes.
bool plainThreeBytes(const unsigned char* p) noexcept {
    const unsigned char lead = p[0];
    return (lead & 0xF0) == 0xE0 && lead != 0xE0 && lead != 0xED && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80;
}

#if defined(__SSE2__)

std::uint64_t maskOf(__m128i bytes) noexcept {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(bytes));
}

struct ByteKinds {
    std::uint64_t high = 0;          // above ASCII
    std::uint64_t lead = 0;          // E1..EC, EE, EF
    std::uint64_t continuation = 0;  // 80..BF
};

// The kinds of the 16 bytes at p, one bit a byte. E0 and ED take narrower
// second bytes, so they count as no lead here: the byte-wise check takes them.
ByteKinds kindsOf(const unsigned char* p) noexcept {
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i e0 = _mm_set1_epi8(static_cast<char>(0xE0));
    const __m128i three = _mm_cmpeq_epi8(_mm_and_si128(b, _mm_set1_epi8(static_cast<char>(0xF0))), e0);
    const __m128i narrow =
        _mm_or_si128(_mm_cmpeq_epi8(b, e0), _mm_cmpeq_epi8(b, _mm_set1_epi8(static_cast<char>(0xED))));
    const __m128i continuation = _mm_cmpeq_epi8(_mm_and_si128(b, _mm_set1_epi8(static_cast<char>(0xC0))),
                                                _mm_set1_epi8(static_cast<char>(0x80)));
    return {maskOf(b), maskOf(_mm_andnot_si128(narrow, three)), maskOf(continuation)};
}

// Checks 32 bytes a step for as long as every byte above ASCII belongs to a
// three-byte sequence led by E1..EC or EE..EF, as in Japanese text: each
// continuation byte must stand one or two places after a lead, and nothing
// else may be above ASCII. Gives where that stops holding, at the start of a
// character; the bytes before it are valid.
std::size_t scanThreeByteBlocks(const unsigned char* p, std::size_t size) noexcept {
    std::size_t i = 0;
    std::uint64_t carried = 0;  // continuation bytes that leads of the last block call for here
    for (; i + 32 <= size; i += 32) {
        const ByteKinds low = kindsOf(p + i);
        const ByteKinds high = kindsOf(p + i + 16);
        const std::uint64_t above = low.high | (high.high << 16);
        if ((above | carried) == 0) continue;
        const std::uint64_t lead = low.lead | (high.lead << 16);
        const std::uint64_t continuation = low.continuation | (high.continuation << 16);
        const std::uint64_t wanted = (lead << 1) | (lead << 2) | carried;
        if ((wanted & 0xFFFFFFFF) != continuation || (lead | continuation) != above) break;
        carried = wanted >> 32;
    }
    if (carried & 2) return i - 1;  // a lead in the last byte of the last block
    if (carried & 1) return i - 2;  // in the byte before
    return i;
}

#else

std::size_t scanThreeByteBlocks(const unsigned char*, std::size_t) noexcept {
    return 0;
}

#endif

// How far the byte-wise check goes before the block-wise one is tried again.
constexpr std::size_t kByteWiseStretch = 64;

}  // namespace

Utf8Scan scanUtf8(std::string_view text) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        i += scanThreeByteBlocks(p + i, size - i);
        for (const std::size_t stop = i + kByteWiseStretch; i < size && i < stop;) {
            if (p[i] < 0x80) {
                ++i;
                continue;
            }
            const int n = i + 3 <= size && plainThreeBytes(p + i) ? 3 : sequenceAt(p + i, size - i);
            if (n <= 0) return {i, n < 0};
            i += static_cast<std::size_t>(n);
        }
    }
    return {size, false};
}

}  // namespace kestrova::encoding
