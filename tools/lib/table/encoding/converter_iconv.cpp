// The platform's part of the converter where there is POSIX iconv.
#include <iconv.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "lib/table/encoding/converter.hpp"
#if defined(KESTROVA_CP932_TABLE)
#include "lib/table/encoding/cp932_table.hpp"
#endif

namespace kestrova::encoding {
namespace {

const char* iconvName(Encoding e) noexcept {
    return e == Encoding::Utf8 ? "UTF-8" : "CP932";
}

// One byte of CP932 (a half-width katakana) can become three of UTF-8; no
// text grows more than that either way.
constexpr std::size_t kGrowth = 3;

#if defined(KESTROVA_CP932_TABLE)
// CP932 is read a character at a time with no state, so a table of what
// iconv makes of each one- and two-byte sequence gives the bytes iconv
// gives; any sequence the table lacks sends the whole text to iconv. iconv
// was 42 % of kestrova-rate's time on a CP932 file, which took 1.9x the
// time of the same file in UTF-8.
bool convertByTable(std::string_view text, std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + text.size() * kGrowth + 1);  // an entry is stored as four bytes
    char* to = out.data() + start;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        std::uint32_t e = cp932::kSingle[in[i]];
        std::size_t used = 1;
        if (e == 0) {
            if (i + 1 == n) break;
            e = cp932::kPairs[std::size_t{cp932::kLeadRow[in[i]]} * 256 + in[i + 1]];
            if (e == 0) break;
            used = 2;
        }
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(to, &e, 4);  // the UTF-8 bytes first, in one store
        } else {
            to[0] = static_cast<char>(e), to[1] = static_cast<char>(e >> 8), to[2] = static_cast<char>(e >> 16);
        }
        to += e >> 24;
        i += used;
        if (i == n) {
            out.resize(static_cast<std::size_t>(to - out.data()));
            return true;
        }
    }
    out.resize(start);
    return text.empty();
}
#endif

}  // namespace

struct Converter::Platform {
    iconv_t cd;
};

Converter::Converter(Encoding from, Encoding to) : from_(from), to_(to) {
    const iconv_t cd = ::iconv_open(iconvName(to), iconvName(from));
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("no converter from ") + iconvName(from) + " to " + iconvName(to));
    }
    platform_ = std::make_unique<Platform>(Platform{cd});
}

Converter::~Converter() {
    ::iconv_close(platform_->cd);
}

bool Converter::run(std::string_view text, std::string& out) {
#if defined(KESTROVA_CP932_TABLE)
    if (from_ == Encoding::Cp932 && to_ == Encoding::Utf8 && convertByTable(text, out)) return true;
#endif
    const std::size_t start = out.size();
    out.resize(start + text.size() * kGrowth);
    char* in = const_cast<char*>(text.data());  // iconv's signature; it does not write the input
    std::size_t inLeft = text.size();
    char* to = out.data() + start;
    std::size_t toLeft = out.size() - start;
    // EILSEQ, or EINVAL for a sequence cut off at the end: either way the text does not convert.
    const bool ok = ::iconv(platform_->cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1);
    ::iconv(platform_->cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    out.resize(static_cast<std::size_t>(to - out.data()));
    return ok;
}

}  // namespace kestrova::encoding
