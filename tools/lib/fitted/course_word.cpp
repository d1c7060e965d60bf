/*
 * Tells which course word a text carries, in two ways that share the header's word texts and the
 * short 直. A free course text is searched only in the part before its first digit, while a course
 * column has to equal a word exactly.
 */
#include "lib/fitted/course_word.hpp"

namespace kestrova::fitted {
namespace {

constexpr std::string_view kStraightShort = "直";

bool digitAt(std::string_view text, std::size_t i) noexcept {
    if (text[i] >= '0' && text[i] <= '9') return true;
    // ０ to ９ are EF BC 90 to EF BC 99
    return i + 2 < text.size() && text.substr(i, 2) == "\xEF\xBC" && static_cast<unsigned char>(text[i + 2]) >= 0x90 &&
           static_cast<unsigned char>(text[i + 2]) <= 0x99;
}

}  // namespace

CourseWord courseWordOf(std::string_view text) noexcept {
    std::size_t end = 0;
    while (end < text.size() && !digitAt(text, end)) ++end;
    const std::string_view words = text.substr(0, end);
    // 直 also lies within 直線, so one search finds both spellings; in 芝直線1000 the words end before
    // the 1 and give Straight.
    if (words.find(kStraightShort) != std::string_view::npos) return CourseWord::Straight;
    if (words.find(courseWordText(CourseWord::Outer)) != std::string_view::npos) return CourseWord::Outer;
    if (words.find(courseWordText(CourseWord::Inner)) != std::string_view::npos) return CourseWord::Inner;
    return CourseWord::None;
}

std::optional<CourseWord> readCourseWord(std::string_view text) noexcept {
    for (std::size_t i = 0; i < kCourseWordCount; ++i) {
        if (text == kCourseWordTexts[i]) return static_cast<CourseWord>(i);
    }
    if (text == kStraightShort) return CourseWord::Straight;
    return std::nullopt;
}

}  // namespace kestrova::fitted
