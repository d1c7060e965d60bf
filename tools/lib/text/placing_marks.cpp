#include "lib/text/placing_marks.hpp"

#include <array>

namespace kestrova::variant {
namespace {

// The longer forms first, so that (降) is not read as ( and 降.
constexpr std::array<std::string_view, 6> kMarks{"(降)", "(同)", "降着", "同着", "降", "同"};

}  // namespace

std::string_view withoutPlacingMarks(std::string_view text) noexcept {
    for (const std::string_view mark : kMarks) {
        if (text.size() <= mark.size()) continue;
        if (text.starts_with(mark)) return text.substr(mark.size());
        if (text.ends_with(mark)) return text.substr(0, text.size() - mark.size());
    }
    return text;
}

}  // namespace kestrova::variant
