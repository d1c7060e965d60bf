// The text encodings the tools read and write: UTF-8, and the code page 932
// (Shift_JIS as Windows extends it) in which Excel saves CSV on a Japanese
// system.
#pragma once

#include <optional>
#include <string_view>

namespace kestrova::encoding {

enum class Encoding { Utf8, Cp932 };

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The name a user gives on the command line, in any ASCII case: "utf-8" or
// "utf8"; "cp932", or the names Shift_JIS goes by (shift_jis, shift-jis,
// sjis, windows-31j, ms932), all read as CP932. Nothing for any other text.
std::optional<Encoding> encodingNamed(std::string_view name) noexcept;

// "UTF-8" or "CP932", for messages.
std::string_view encodingName(Encoding e) noexcept;

}  // namespace kestrova::encoding
