// The converter's platform part in the page. Emscripten's C library has no
// CP932 (its Shift_JIS is JIS X 0208 alone, without the NEC and IBM rows and
// with other code points for ～ and －), so the browser's own decoder does the
// work: TextDecoder("shift_jis") decodes CP932 as Windows and glibc do, and
// the way back is that decoder's mapping turned round once per page.
#include <cstdint>
#include <string>
#include <vector>

#include "lib/table/encoding/converter.hpp"

// browser_codec.js: converts n UTF-8 bytes at source into CP932, at most
// room bytes at target. Gives the bytes written, or -1 when some character
// does not convert.
extern "C" int kestrova_browser_convert(const char* source, std::size_t n, char* target, std::size_t room);
// browser_codec.js: the code unit the decoder makes of each two-byte code
// (lead << 8 | trail), 0 for none, as 65 536 units at target.
extern "C" void kestrova_browser_cp932_pairs(std::uint16_t* target);

namespace kestrova::encoding {
namespace {

// One byte of CP932 (a half-width katakana) can become three of UTF-8; no
// text grows more than that either way.
constexpr std::size_t kGrowth = 3;

const std::vector<std::uint16_t>& cp932Pairs() {
    static const std::vector<std::uint16_t> pairs = [] {
        std::vector<std::uint16_t> units(std::size_t{1} << 16);
        kestrova_browser_cp932_pairs(units.data());
        return units;
    }();
    return pairs;
}

// CP932 to UTF-8 in the module, by the decoder's mapping read out of the
// browser once, as browser_codec.js's decode() does it: a call out to
// JavaScript for every field of every record cost rateTable a sixth of its
// time on a CP932 file. Measured in Chromium, bench/web's jra-100k.csv, the
// two builds in turns: 272 against 313 ms (UTF-8 files unchanged).
bool decodeCp932(std::string_view text, std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + text.size() * kGrowth);
    char* to = out.data() + start;
    const std::uint16_t* pairs = cp932Pairs().data();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned b = in[i];
        unsigned c = 0;
        if (b < 0x80) {
            c = b;
        } else if (b >= 0xA1 && b <= 0xDF) {
            c = 0xFF61 + b - 0xA1;
        } else if (i + 1 < n && ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC))) {
            c = pairs[b << 8 | in[++i]];
        }
        if (c == 0 && b != 0) {
            out.resize(start);
            return false;
        }
        if (c < 0x80) {
            *to++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *to++ = static_cast<char>(0xC0 | (c >> 6));
            *to++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *to++ = static_cast<char>(0xE0 | (c >> 12));
            *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *to++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return true;
}

}  // namespace

struct Converter::Platform {};

Converter::Converter(Encoding from, Encoding to) : from_(from), to_(to), platform_(std::make_unique<Platform>()) {}

Converter::~Converter() = default;

bool Converter::run(std::string_view text, std::string& out) {
    if (from_ == to_) {
        out.append(text);
        return true;
    }
    if (from_ == Encoding::Cp932) return decodeCp932(text, out);
    const std::size_t start = out.size();
    out.resize(start + text.size() * kGrowth);
    const int written = kestrova_browser_convert(text.data(), text.size(), out.data() + start, out.size() - start);
    out.resize(written < 0 ? start : start + static_cast<std::size_t>(written));
    return written >= 0;
}

}  // namespace kestrova::encoding
