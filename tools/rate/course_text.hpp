// Course and time texts as result tables and data exports print them, read
// to the texts the window would be given for the same race.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "names/names.hpp"

namespace kestrova::rate {

struct CourseText {
    names::SurfaceName surface = names::SurfaceName::Unknown;
    std::string_view distance;  // the digits as written, for the engine to read
};

// A surface word (芝, ダ, ダート, 障), then any direction and rail words (右, 左,
// 直線, 外, 内) and blanks, then the distance, then an optional m: 芝1600,
// ダート1800, 芝右 外1600m. The surface is unknown when no word leads.
CourseText readCourseText(std::string_view text) noexcept;

// The minutes, seconds and tenths texts of a time, in ASCII digits.
struct TimeParts {
    std::string_view fun;
    std::string_view byo;
    std::string_view ss;
};

// Reads m:ss.t (1:33.5), ss.t (58.9) or four digits mss t (1335), with
// exactly one digit of tenths; full-width digits and marks read as ASCII
// ones, and blanks around the time are dropped. An empty text gives three
// empty parts, as three empty boxes in the window. The parts point into
// buffer. Nothing for any other text.
std::optional<TimeParts> readTimeText(std::string_view text, std::array<char, 16>& buffer) noexcept;

}  // namespace kestrova::rate
