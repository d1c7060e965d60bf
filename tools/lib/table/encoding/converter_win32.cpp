// The platform's part of the converter on Windows: through UTF-16 with
// MultiByteToWideChar and WideCharToMultiByte, failing on any character the
// code pages cannot carry rather than mapping it to a look-alike.
#include <windows.h>

#include <stdexcept>
#include <string>

#include "lib/table/encoding/converter.hpp"

namespace kestrova::encoding {
namespace {

UINT codePage(Encoding e) noexcept {
    return e == Encoding::Utf8 ? CP_UTF8 : 932;
}

}  // namespace

struct Converter::Platform {
    UINT from;
    UINT to;
    std::wstring wide;  // kept between calls for its capacity
};

Converter::Converter(Encoding from, Encoding to) : from_(from), to_(to) {
    if (!::IsValidCodePage(codePage(from)) || !::IsValidCodePage(codePage(to))) {
        throw std::runtime_error("this system cannot convert between UTF-8 and CP932");
    }
    platform_ = std::make_unique<Platform>(Platform{codePage(from), codePage(to), {}});
}

Converter::~Converter() = default;

bool Converter::run(std::string_view text, std::string& out) {
    if (text.empty()) return true;
    Platform& p = *platform_;
    const int size = static_cast<int>(text.size());
    const int wideSize = ::MultiByteToWideChar(p.from, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (wideSize <= 0) return false;
    p.wide.resize(static_cast<std::size_t>(wideSize));
    ::MultiByteToWideChar(p.from, MB_ERR_INVALID_CHARS, text.data(), size, p.wide.data(), wideSize);

    const DWORD flags = p.to == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* lossy = p.to == CP_UTF8 ? nullptr : &usedDefault;  // CP_UTF8 takes no default character
    const int outSize = ::WideCharToMultiByte(p.to, flags, p.wide.data(), wideSize, nullptr, 0, nullptr, lossy);
    if (outSize <= 0 || usedDefault) return false;
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(outSize));
    ::WideCharToMultiByte(p.to, flags, p.wide.data(), wideSize, out.data() + start, outSize, nullptr, lossy);
    return !usedDefault;
}

}  // namespace kestrova::encoding
