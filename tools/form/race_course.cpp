/*
 * Reduces the surface and distance a run was rated on to a RaceCourse, and writes a course as
 * text. KeptCourse stores the raw fields at first; the distance is parsed and the venue looked up
 * when text() is called.
 */
#include "form/race_course.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "kestrova/number_text.hpp"
#include "lib/text/field_text.hpp"
#include "lib/text/names.hpp"

namespace kestrova::form {
namespace {

// Whole metres from a distance, read by the engine's own number reading so
// that a filter sees the distance the run was rated on (＋１６００ and 1600.0
// are 1600); any fraction dropped.
unsigned metresOf(std::string_view text) {
    constexpr double kFarthest = std::numeric_limits<unsigned>::max();
    const std::optional<double> metres = readNumberText(text);
    // Written as a negation so that a NaN gives 0 too, as zero and negative numbers do.
    if (!metres || !(*metres > 0)) return 0;
    // Limited before the cast, as converting a double beyond unsigned's range is undefined; the
    // cast then cuts 1600.7 to 1600.
    return static_cast<unsigned>(std::min(*metres, kFarthest));
}

}  // namespace

RaceCourse raceCourseOf(names::SurfaceName surface, std::string_view distance) {
    return {courseSurfaceOf(surface), metresOf(distance)};
}

RaceCourse raceCourseOf(const rate::Rating& rating) {
    return raceCourseOf(rating.surface, rating.distance);
}

void appendCourseText(std::string& out, std::string_view venueField, const RaceCourse& course) {
    text::FieldReader reader;
    const std::string_view venue = reader.read(venueField);
    const std::string_view known = names::venueTextOf(venue);
    out.append(known == names::kUnknown ? venue : known);
    out.append(course.surface == Surface::Turf ? "芝" : "ダ");
    out.append(std::to_string(course.distance));
}

void KeptCourse::keep(std::string_view venueField, Surface s, std::string_view distance) {
    surface = s;
    // assign() replaces the course kept before, so the last call counts.
    fields.assign(venueField).append(1, '\x1F').append(distance);
}

std::string KeptCourse::text() const {
    const std::string_view all = fields;
    const std::size_t a = all.find('\x1F');
    // No separator means that keep() has not been called.
    if (a == std::string_view::npos) return {};
    std::string out;
    appendCourseText(out, all.substr(0, a), {surface, metresOf(all.substr(a + 1))});
    return out;
}

}  // namespace kestrova::form
