#include "form/race_course.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "kestrova/number_text.hpp"
#include "lib/text/course_text.hpp"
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
    if (!metres || !(*metres > 0)) return 0;
    return static_cast<unsigned>(std::min(*metres, kFarthest));
}

RaceCourse courseOf(names::SurfaceName surface, std::string_view distance) {
    return {surface == names::SurfaceName::Dirt ? Surface::Dirt : Surface::Turf, metresOf(distance)};
}

std::string_view field(const rate::ColumnPositions& at, std::span<const std::string_view> fields, rate::Column c) {
    const auto i = at.find(c);
    return i && *i < fields.size() ? fields[*i] : std::string_view();
}

}  // namespace

CourseFields courseFieldsOf(const rate::ColumnPositions& at, std::span<const std::string_view> fields) {
    using rate::Column;
    switch (at.course) {
        case rate::CourseForm::SurfaceAndDistance:
            return {field(at, fields, Column::Surface), field(at, fields, Column::Distance)};
        case rate::CourseForm::Course: return {field(at, fields, Column::Course), {}};
        case rate::CourseForm::CourseInDistance: return {field(at, fields, Column::Distance), {}};
    }
    return {};
}

RaceCourse raceCourseOf(rate::CourseForm form, const CourseFields& fields) {
    text::FieldReader course;
    text::FieldReader distance;
    if (form == rate::CourseForm::SurfaceAndDistance)
        return courseOf(names::readSurface(course.read(fields.first)),
                        rate::distanceText(distance.read(fields.second)));
    const rate::CourseText text = rate::readCourseText(course.read(fields.first));
    return courseOf(text.surface, text.distance);
}

void appendCourseText(std::string& out, std::string_view venueField, const RaceCourse& course) {
    text::FieldReader reader;
    const std::string_view venue = reader.read(venueField);
    const std::string_view known = names::venueTextOf(venue);
    out.append(known == names::kUnknown ? venue : known);
    out.append(course.surface == Surface::Turf ? "芝" : "ダ");
    out.append(std::to_string(course.distance));
}

void KeptCourse::keep(rate::CourseForm f, std::string_view venueField, const CourseFields& course) {
    form = f;
    fields.assign(venueField).append(1, '\x1F').append(course.first).append(1, '\x1F').append(course.second);
}

std::string KeptCourse::text() const {
    const std::string_view all = fields;
    const std::size_t a = all.find('\x1F');
    const std::size_t b = all.find('\x1F', a + 1);
    if (a == std::string_view::npos || b == std::string_view::npos) return {};
    std::string out;
    appendCourseText(out, all.substr(0, a), raceCourseOf(form, {all.substr(a + 1, b - a - 1), all.substr(b + 1)}));
    return out;
}

}  // namespace kestrova::form
