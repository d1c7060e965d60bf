#include "form/race_course.hpp"

#include "names/field_text.hpp"
#include "names/names.hpp"
#include "rating/course_text.hpp"

namespace kestrova::form {
namespace {

// Whole metres from a distance as the engine read it: ASCII or full-width
// digits, any fraction dropped.
unsigned metresOf(std::string_view text) {
    unsigned metres = 0;
    for (std::size_t i = 0; i < text.size();) {
        unsigned digit = 10;
        if (text[i] >= '0' && text[i] <= '9') {
            digit = static_cast<unsigned>(text[i] - '0');
            i += 1;
        } else if (text.substr(i, 2) == "\xEF\xBC" && i + 2 < text.size()) {
            const auto low = static_cast<unsigned char>(text[i + 2]);
            if (low >= 0x90 && low <= 0x99) digit = low - 0x90u;  // ０ to ９
            i += 3;
        }
        if (digit == 10) break;
        if (metres < 100000) metres = metres * 10 + digit;
    }
    return metres;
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
    names::FieldReader course;
    names::FieldReader distance;
    if (form == rate::CourseForm::SurfaceAndDistance)
        return courseOf(names::readSurface(course.read(fields.first)),
                        rate::distanceText(distance.read(fields.second)));
    const rate::CourseText text = rate::readCourseText(course.read(fields.first));
    return courseOf(text.surface, text.distance);
}

void appendCourseText(std::string& out, std::string_view venueField, const RaceCourse& course) {
    names::FieldReader reader;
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
