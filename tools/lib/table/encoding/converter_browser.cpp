// The converter's platform part in the page. Emscripten's C library has no
// CP932 (its Shift_JIS is JIS X 0208 alone, without the NEC and IBM rows and
// with other code points for ～ and －), so the browser's own decoder does the
// work: TextDecoder("shift_jis") decodes CP932 as Windows and glibc do, and
// the way back is that decoder's mapping turned round once per page.
#include <string>

#include "lib/table/encoding/converter.hpp"

// browser_codec.js: converts n bytes at source (0 UTF-8, 1 CP932) into at
// most room bytes at target. Gives the bytes written, or -1 when some
// character does not convert.
extern "C" int kestrova_browser_convert(int from, const char* source, std::size_t n, char* target, std::size_t room);

namespace kestrova::encoding {
namespace {

// One byte of CP932 (a half-width katakana) can become three of UTF-8; no
// text grows more than that either way.
constexpr std::size_t kGrowth = 3;

}  // namespace

struct Converter::Platform {};

Converter::Converter(Encoding from, Encoding to) : from_(from), to_(to), platform_(std::make_unique<Platform>()) {}

Converter::~Converter() = default;

bool Converter::run(std::string_view text, std::string& out) {
    if (from_ == to_) {
        out.append(text);
        return true;
    }
    const std::size_t start = out.size();
    out.resize(start + text.size() * kGrowth);
    const int written = kestrova_browser_convert(from_ == Encoding::Cp932 ? 1 : 0, text.data(), text.size(),
                                                 out.data() + start, out.size() - start);
    out.resize(written < 0 ? start : start + static_cast<std::size_t>(written));
    return written >= 0;
}

}  // namespace kestrova::encoding
