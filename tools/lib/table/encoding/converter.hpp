// Converting text between two encodings through the platform's converter:
// iconv where there is one, the Win32 conversion functions on Windows. One
// converter is made per direction and reused for every text.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lib/table/encoding/encoding.hpp"

namespace kestrova::encoding {

class Converter {
public:
    // Throws std::runtime_error when the platform cannot convert between the two.
    Converter(Encoding from, Encoding to);
    ~Converter();
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    Encoding from() const noexcept { return from_; }
    Encoding to() const noexcept { return to_; }

    // Appends the whole text, converted, to out and gives nothing; or, when
    // some character of it does not convert, gives the offset of its first
    // byte and leaves out as it was.
    std::optional<std::size_t> convert(std::string_view text, std::string& out);

    // Appends the text converted to out, with "?" for every character that
    // does not convert. Gives how many were replaced.
    std::size_t convertReplacing(std::string_view text, std::string& out);

    // Gives the offset of the first byte of the first character that does
    // not convert, or nothing when the whole text does; as convert() would
    // tell, without keeping what it makes.
    std::optional<std::size_t> check(std::string_view text);

    // The room a text of n bytes may need at convertInto's out.
    static constexpr std::size_t roomFor(std::size_t n) noexcept { return n * 3 + 1; }
    // Writes the text converted at out, which has roomFor(text.size())
    // bytes, and gives the bytes written, where a quick way that needs no
    // string applies (CP932 to UTF-8 by the build's table); else nothing, and
    // convert() tells.
    std::optional<std::size_t> convertInto(std::string_view text, char* out) const noexcept;

    // convertInto for the fields named by which, in their order: each that
    // is not ASCII alone is written at out, which moves past it, and its view
    // then points there. Gives how many of which are done; fewer when the
    // quick way does not take the next, which convert() is then to tell.
    std::size_t convertFieldsInto(std::span<std::string_view> fields, std::span<const std::size_t> which,
                                  char*& out) const noexcept;

private:
    // The platform's part: iconv_t, or the code pages of the Win32 functions.
    // run() appends the whole text converted, or reports false and leaves
    // out with some unspecified tail added.
    struct Platform;
    bool run(std::string_view text, std::string& out);

    Encoding from_;
    Encoding to_;
    std::unique_ptr<Platform> platform_;
};

}  // namespace kestrova::encoding
