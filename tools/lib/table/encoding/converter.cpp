#include "lib/table/encoding/converter.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(KESTROVA_CP932_TABLE)
#include "lib/table/encoding/cp932_table.hpp"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#endif

namespace kestrova::encoding {
namespace {

#if defined(KESTROVA_CP932_TABLE)
constexpr std::size_t kNotInTable = static_cast<std::size_t>(-1);

// CP932 is read a character at a time with no state, so a table of what
// iconv makes of each one- and two-byte sequence gives the bytes iconv
// gives; any sequence the table lacks sends the whole text to iconv. iconv
// was 42 % of kestrova-rate's time on a CP932 file, which took 1.9x the
// time of the same file in UTF-8. Gives the bytes written, or kNotInTable.
[[gnu::always_inline]] inline std::size_t cp932ByTable(std::string_view text, char* to) noexcept {
    char* const start = to;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        std::uint32_t e = cp932::kSingle[in[i]];
        std::size_t used = 1;
        if (e == 0) {
            if (i + 1 == n) return kNotInTable;
            e = cp932::kPairs[std::size_t{cp932::kLeadRow[in[i]]} * 256 + in[i + 1]];
            if (e == 0) return kNotInTable;
            used = 2;
        }
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(to, &e, 4);  // the UTF-8 bytes first, in one store
        } else {
            to[0] = static_cast<char>(e), to[1] = static_cast<char>(e >> 8), to[2] = static_cast<char>(e >> 16);
        }
        to += e >> 24;
        i += used;
    }
    return static_cast<std::size_t>(to - start);
}

// Whether every ASCII byte stands for itself alone in the table, so that a
// run of them needs no look at it.
bool asciiAlone() noexcept {
    for (std::size_t b = 0; b < 0x80; ++b) {
        if (cp932::kSingle[b] == 0) return false;
    }
    return true;
}

// How many bytes from the start of text are characters the table holds: all
// of them when it holds every one. A whole input is checked so before it is
// read (CP932 told from its bytes), and most of its bytes are ASCII: 16 bytes
// are taken a step, and only those above ASCII looked up, one bit of the
// step's mask each, where converting every byte into a scratch text took
// 8 % of kestrova-rate's time. Measured (bench/rate/run.sh, cp932-1M, A/B in
// one run): 1.09 against 1.07 of the time before either change, a byte at a
// time 1.08.
std::size_t cp932TablePrefix(std::string_view text) noexcept {
    static const bool skipAscii = asciiAlone();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    const auto pairHeld = [in](std::size_t at) {
        return cp932::kPairs[std::size_t{cp932::kLeadRow[in[at]]} * 256 + in[at + 1]] != 0;
    };
    std::size_t i = 0;
    std::size_t next = 0;  // past the last character taken, a trail byte in the next step perhaps
#if defined(__SSE2__)
    if (skipAscii) {
        for (; i + 16 <= n; i += 16) {
            auto above = static_cast<std::uint32_t>(
                _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i))));
            if (next > i) above &= ~std::uint32_t{1};  // the trail of a lead that ended the last step
            while (above != 0) {
                const auto bit = static_cast<unsigned>(std::countr_zero(above));
                const std::size_t at = i + bit;
                if (cp932::kSingle[in[at]] != 0) {
                    above &= above - 1;
                    continue;
                }
                if (at + 1 == n || !pairHeld(at)) return at;
                above &= ~(std::uint32_t{3} << bit);
                next = at + 2;
            }
        }
    }
#endif
    for (i = std::max(i, next); i < n;) {
        if (cp932::kSingle[in[i]] != 0) {
            ++i;
            continue;
        }
        if (i + 1 == n || !pairHeld(i)) return i;
        i += 2;
    }
    return n;
}
#endif

bool cp932Lead(unsigned char c) noexcept {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
bool cp932Trail(unsigned char c) noexcept {
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

// The bytes of the character that starts text, as far as they can be told
// without decoding it. A stray lead byte counts alone, so a comma, quote or
// line end after it is never taken into a character.
std::size_t characterLength(Encoding e, std::string_view text) noexcept {
    std::size_t n = 1;
    if (e == Encoding::Utf8) {
        while (n < text.size() && n < 4 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
    } else if (cp932Lead(static_cast<unsigned char>(text[0])) && text.size() > 1 &&
               cp932Trail(static_cast<unsigned char>(text[1]))) {
        n = 2;
    }
    return n;
}

}  // namespace

// Texts that convert cost one call; only a faulty one is walked a character
// at a time to find the fault, so no platform need say where it is.
std::optional<std::size_t> Converter::convert(std::string_view text, std::string& out) {
    const std::size_t start = out.size();
#if defined(KESTROVA_CP932_TABLE)
    if (from_ == Encoding::Cp932 && to_ == Encoding::Utf8) {
        out.resize(start + roomFor(text.size()));
        if (const auto n = convertInto(text, out.data() + start)) {
            out.resize(start + *n);
            return std::nullopt;
        }
        out.resize(start);
    }
#endif
    if (run(text, out)) return std::nullopt;
    out.resize(start);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t n = characterLength(from_, text.substr(at));
        const bool ok = run(text.substr(at, n), out);
        out.resize(start);
        if (!ok) break;
        at += n;
    }
    return at;
}

std::optional<std::size_t> Converter::convertInto(std::string_view text, char* out) const noexcept {
#if defined(KESTROVA_CP932_TABLE)
    if (from_ == Encoding::Cp932 && to_ == Encoding::Utf8) {
        if (const std::size_t n = cp932ByTable(text, out); n != kNotInTable) return n;
    }
#else
    static_cast<void>(text), static_cast<void>(out);
#endif
    return std::nullopt;
}

// One call a record rather than one a field, the table's loop inlined in
// it: a call and a return for each of the few short fields a record has to
// convert cost more than their conversion. Measured on cp932-1M, one core,
// in turns: 262 against 273 ms of CPU time (perf stat, six runs each), and
// with the first byte told first and the table loop inlined 255 against 261.
std::size_t Converter::convertFieldsInto(std::span<std::string_view> fields, std::span<const std::size_t> which,
                                         char*& out) const noexcept {
#if defined(KESTROVA_CP932_TABLE)
    if (from_ != Encoding::Cp932 || to_ != Encoding::Utf8) return 0;
    for (std::size_t k = 0; k < which.size(); ++k) {
        std::string_view& field = fields[which[k]];
        // A field of names starts above ASCII, one of numbers in it: the
        // first byte tells which nearly always, in a branch each column
        // takes the same way on every record.
        if (field.empty() ||
            (static_cast<unsigned char>(field[0]) < 0x80 &&
             std::all_of(field.begin(), field.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })))
            continue;
        const std::size_t n = cp932ByTable(field, out);
        if (n == kNotInTable) return k;
        field = std::string_view(out, n);
        out += n;
    }
    return which.size();
#else
    static_cast<void>(fields), static_cast<void>(which), static_cast<void>(out);
    return 0;
#endif
}

// What the table holds needs no converting; the rest, if any, is left to
// convert(), which finds the fault.
std::optional<std::size_t> Converter::check(std::string_view text) {
    std::size_t held = 0;
#if defined(KESTROVA_CP932_TABLE)
    if (from_ == Encoding::Cp932 && to_ == Encoding::Utf8) {
        held = cp932TablePrefix(text);
        if (held == text.size()) return std::nullopt;
    }
#endif
    std::string scratch;
    const auto fault = convert(text.substr(held), scratch);
    if (!fault) return std::nullopt;
    return held + *fault;
}

std::size_t Converter::convertReplacing(std::string_view text, std::string& out) {
    std::size_t replaced = 0;
    while (!text.empty()) {
        const auto fault = convert(text, out);
        if (!fault) break;
        convert(text.substr(0, *fault), out);  // what comes before the fault converts
        out.push_back('?');
        ++replaced;
        text.remove_prefix(*fault + characterLength(from_, text.substr(*fault)));
    }
    return replaced;
}

}  // namespace kestrova::encoding
