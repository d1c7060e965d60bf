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

// Most files give the table's own texts; those are looked for first, before
// the names as published are read. The key's index, or -1: an int in a
// register, where an optional built in memory and read back whole would
// stall on its partial stores.
template <class Key, std::size_t N>
int tableKey(const std::array<std::string_view, N>& texts, std::string_view text,
             std::optional<Key> (*published)(std::string_view) noexcept) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == texts[i]) return static_cast<int>(i);
    }
    const std::optional<Key> key = published(text);
    return key ? static_cast<int>(*key) : -1;
}

}  // namespace

Rating RecordRater::rate(std::span<const std::string_view> fields) const {
    if (fields.size() != width_) return {.early = kWrongFieldCount};
    const auto field = [&](Column c) { return fields[positions_.of(c)]; };
    const Course course = courseOf(positions_, fields);
    if (course.surface != names::SurfaceName::Turf && course.surface != names::SurfaceName::Dirt) {
        return {.early = kBadSurface};  // jump races have no standard-pace line either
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
    const int venue = tableKey<Venue>(kVenueTexts, venueField, names::readVenue);
    const int going = tableKey<Going>(kGoingTexts, goingField, names::readGoing);
    return {calculateSpeedIndex(
                RaceEntryView{.basyo = venue >= 0 ? kVenueTexts[static_cast<std::size_t>(venue)] : venueField,
                              .jyoutai = going >= 0 ? kGoingTexts[static_cast<std::size_t>(going)] : goingField,
                              .siba = course.surface == names::SurfaceName::Turf ? Surface::Turf : Surface::Dirt,
                              .kyori = course.distance,
                              .fun = time.fun,
                              .byo = time.byo,
                              .ss = time.ss}),
            {},
            venue >= 0 || windowFallback_,
            going >= 0 || windowFallback_};
}

}  // namespace kestrova::rate
