// Where the bytes that end or spoil an unquoted field lie in a block of
// input, one bit a byte. The reader then walks the bits, so one field's end
// need not be found before the search for the next can start.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrova::csv {

inline constexpr std::size_t kStopBlock = 32;

struct StopMasks {
    std::uint32_t commas = 0;
    std::uint32_t lineFeeds = 0;
    std::uint32_t others = 0;  // quotes and CRs, which a plain record has none of
};

#if defined(__SSE2__)

inline std::uint32_t maskOf(__m128i block, char c) noexcept {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(c))));
}

// Reads kStopBlock bytes from p.
inline StopMasks stopMasks(const char* p) noexcept {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const auto both = [&](char c) { return maskOf(low, c) | (maskOf(high, c) << 16); };
    return {both(','), both('\n'), both('"') | both('\r')};
}

#else

inline StopMasks stopMasks(const char* p) noexcept {
    StopMasks m;
    for (std::size_t i = 0; i < kStopBlock; ++i) {
        const std::uint32_t bit = std::uint32_t{1} << i;
        if (p[i] == ',') m.commas |= bit;
        if (p[i] == '\n') m.lineFeeds |= bit;
        if (p[i] == '"' || p[i] == '\r') m.others |= bit;
    }
    return m;
}

#endif

}  // namespace kestrova::csv
