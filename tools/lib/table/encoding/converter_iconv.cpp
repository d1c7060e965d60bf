// The platform's part of the converter where there is POSIX iconv.
#include <iconv.h>

#include <stdexcept>
#include <string>

#include "lib/table/encoding/converter.hpp"

namespace kestrova::encoding {
namespace {

const char* iconvName(Encoding e) noexcept {
    return e == Encoding::Utf8 ? "UTF-8" : "CP932";
}

// One byte of CP932 (a half-width katakana) can become three of UTF-8; no
// text grows more than that either way.
constexpr std::size_t kGrowth = 3;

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
