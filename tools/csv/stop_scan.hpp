// Finding the next byte that ends or spoils an unquoted field: a comma, an
// LF, a quote or a CR. Sixteen bytes a step where the CPU allows, since most
// fields are only a few bytes long and a byte loop mispredicts at each one.
#pragma once

#include <array>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrova::csv {

inline constexpr std::array<bool, 256> kStopsPlain = [] {
    std::array<bool, 256> stops{};
    for (const char c : {',', '\n', '"', '\r'}) stops[static_cast<unsigned char>(c)] = true;
    return stops;
}();

// The position of the first stop byte in [from, end), or end when there is none.
inline std::size_t findStop(const char* data, std::size_t from, std::size_t end) noexcept {
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(','), lf = _mm_set1_epi8('\n');
    const __m128i quote = _mm_set1_epi8('"'), cr = _mm_set1_epi8('\r');
    for (; from + 16 <= end; from += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, comma), _mm_cmpeq_epi8(block, lf)),
                                          _mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, cr)));
        if (const int mask = _mm_movemask_epi8(hits)) return from + static_cast<std::size_t>(__builtin_ctz(mask));
    }
#endif
    while (from < end && !kStopsPlain[static_cast<unsigned char>(data[from])]) ++from;
    return from;
}

}  // namespace kestrova::csv
