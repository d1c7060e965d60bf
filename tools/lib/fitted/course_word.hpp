// The course words a course text carries beside its surface and distance
// (芝右 外1600, 芝直線1000): where a venue runs two courses at one distance,
// each may have its own standard-pace line.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kestrova::fitted {

enum class CourseWord { None, Inner, Outer, Straight };

inline constexpr std::size_t kCourseWordCount = 4;

// As the course column of the lines writes them; None is the empty text.
inline constexpr std::array<std::string_view, kCourseWordCount> kCourseWordTexts{"", "内", "外", "直線"};

constexpr std::string_view courseWordText(CourseWord w) noexcept {
    return kCourseWordTexts[static_cast<std::size_t>(w)];
}

// The word among those before the distance's first digit: 直線 (also 直), else
// 外, else 内; None when there is none.
CourseWord courseWordOf(std::string_view courseText) noexcept;

// A course column's text, trimmed: empty, or one of the words (直 too).
std::optional<CourseWord> readCourseWord(std::string_view text) noexcept;

}  // namespace kestrova::fitted
