// Course and time texts as result tables and data exports print them, read
// to the texts the window would be given for the same race.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "lib/text/names.hpp"

namespace kestrova::rate {

struct CourseText {
    names::SurfaceName surface = names::SurfaceName::Unknown;
    std::string_view distance;  // the digits as written, for the engine to read
};

// A surface word (芝, ダ, ダート, 障), then any direction and rail words (右, 左,
// 直線, 外, 内) and blanks, then the distance, then an optional m or M (also
// full width): 芝1600, ダート1800, 芝右 外1600m, 芝1600M. The surface is
// unknown when no word leads. The text comes trimmed and in full-width kana.
CourseText readCourseText(std::string_view text) noexcept;

// The minutes, seconds and tenths texts of a time, in ASCII digits.
struct TimeParts {
    std::string_view fun;
    std::string_view byo;
    std::string_view ss;
};

// A distance with any m or M (also full width) after it dropped, as a 距離
// column may give it (1600m).
std::string_view distanceText(std::string_view text) noexcept;

inline constexpr std::size_t kTimeTextMost = 24;          // characters of a time text, folded
using TimeBuffer = std::array<char, kTimeTextMost + 24>;  // and room for the parts made from seconds

// Reads m:ss.t (1:33.5), m.ss.t (1.33.5), h:mm:ss.t with the hour 0
// (0:01:33.5, as Excel writes it), 1分33秒5, seconds alone of any size (58.9,
// 93.5 as 1:33.5), four digits m ss t (1335) or three ss t (598, 0:59.8),
// with exactly one digit of
// tenths; full-width digits and marks read as ASCII ones. The text comes
// trimmed. An empty text gives three empty parts, as three empty boxes in
// the window. The parts, as the window's boxes would hold them, point into
// buffer. Nothing for any other text.
std::optional<TimeParts> readTimeText(std::string_view text, TimeBuffer& buffer) noexcept;

}  // namespace kestrova::rate
