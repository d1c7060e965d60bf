#include "par/time_rater.hpp"

#include <charconv>
#include <limits>

#include "kestrova/speed_index.hpp"
#include "lib/decimal/index_text.hpp"

namespace kestrova::par {
namespace {

// A whole number as the window's box would hold it, in the caller's buffer.
struct NumberText {
    std::array<char, 16> chars{};
    std::size_t size = 0;

    explicit NumberText(int value) noexcept {
        size = static_cast<std::size_t>(std::to_chars(chars.begin(), chars.end(), value).ptr - chars.begin());
    }
    std::string_view view() const noexcept { return {chars.data(), size}; }
};

}  // namespace

TimeRater::TimeRater(const Course& course, int distance) noexcept : course_(course) {
    distanceSize_ =
        static_cast<std::size_t>(std::to_chars(distance_.begin(), distance_.end(), distance).ptr - distance_.begin());
}

double TimeRater::shownIndex(int tenths) const noexcept {
    const NumberText minutes(tenths / 600);
    const NumberText seconds(tenths / 10 % 60);
    const NumberText tenth(tenths % 10);
    const RaceEntryView entry{
        course_.venueName(), goingText(course_.going), course_.surface, {distance_.data(), distanceSize_},
        minutes.view(),      seconds.view(),           tenth.view()};
    const SpeedIndexResult result =
        course_.line ? calculateSpeedIndexOnLine(entry, *course_.line) : calculateSpeedIndex(entry);
    if (!result.hasIndex()) return -std::numeric_limits<double>::infinity();
    // The window shows 15 significant digits, so 98.49999999999997 is seen,
    // and rated by kestrova-rate, as 98.5: compare what is shown.
    return decimal::readIndexText(result.displayText()).value_or(result.sisuu());
}

}  // namespace kestrova::par
