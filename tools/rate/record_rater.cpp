#include "rate/record_rater.hpp"

#include <array>
#include <optional>

#include "names/names.hpp"
#include "rate/course_text.hpp"
#include "rate/refusal.hpp"

namespace kestrova::rate {
namespace {

// Handed to the engine as the minutes of a time text in no form it knows, so
// that the engine's own order of tests decides, and a time that is no number
// is refused as one.
constexpr std::string_view kNoNumber = "?";

struct Course {
    names::SurfaceName surface;
    std::string_view distance;
};

Course courseOf(const ColumnPositions& at, std::span<const std::string_view> fields) {
    switch (at.course) {
        case CourseForm::SurfaceAndDistance:
            return {names::readSurface(fields[at.of(Column::Surface)]), fields[at.of(Column::Distance)]};
        case CourseForm::Course: {
            const CourseText c = readCourseText(fields[at.of(Column::Course)]);
            return {c.surface, c.distance};
        }
        case CourseForm::CourseInDistance: {
            const CourseText c = readCourseText(fields[at.of(Column::Distance)]);
            return {c.surface, c.distance};
        }
    }
    return {names::SurfaceName::Unknown, {}};
}

}  // namespace

Rating RecordRater::rate(std::span<const std::string_view> fields) {
    if (fields.size() != width_) return {{}, kWrongFieldCount};
    const auto field = [&](Column c) { return fields[positions_.of(c)]; };
    const Course course = courseOf(positions_, fields);
    if (course.surface != names::SurfaceName::Turf && course.surface != names::SurfaceName::Dirt) {
        return {{}, kBadSurface};  // jump races have no standard-pace line either
    }

    TimeParts time;
    std::array<char, 16> timeBuffer;
    if (positions_.time == TimeForm::Parts) {
        time = {field(Column::Minutes), field(Column::Seconds), field(Column::Tenths)};
    } else {
        time = readTimeText(field(Column::Time), timeBuffer).value_or(TimeParts{kNoNumber, {}, {}});
    }

    const std::string_view venueField = field(Column::Venue);
    const std::string_view goingField = field(Column::Going);
    const std::optional<Venue> venue = names::readVenue(venueField);
    const std::optional<Going> going = names::readGoing(goingField);
    result_ = calculateSpeedIndex(
        RaceEntryView{.basyo = venue ? venueText(*venue) : venueField,
                      .jyoutai = going ? goingText(*going) : goingField,
                      .siba = course.surface == names::SurfaceName::Turf ? Surface::Turf : Surface::Dirt,
                      .kyori = course.distance,
                      .fun = time.fun,
                      .byo = time.byo,
                      .ss = time.ss});
    // Decided only for records the engine rates: its own refusals come first.
    if (const auto failure = result_.failure()) return {{}, refusalName(*failure)};
    if (!windowFallback_ && !venue) return {{}, kVenueUnknown};
    if (!windowFallback_ && !going) return {{}, kGoingUnknown};
    return {result_.displayText(), {}};
}

}  // namespace kestrova::rate
