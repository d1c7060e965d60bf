// The course of a rated run as the form shows and filters it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kestrova/race_keys.hpp"
#include "lib/rating/columns.hpp"

namespace kestrova::form {

struct RaceCourse {
    Surface surface = Surface::Turf;
    unsigned distance = 0;  // whole metres; 0 when the text gives none
};

// The fields a record gives its course in: the surface and the distance, or
// a course text (then second is empty).
struct CourseFields {
    std::string_view first;
    std::string_view second;
};
CourseFields courseFieldsOf(const rate::ColumnPositions& at, std::span<const std::string_view> fields);

// Read through the readers the rating uses, so it is the course the run was
// rated on. Only for a rated record.
RaceCourse raceCourseOf(rate::CourseForm form, const CourseFields& fields);

// 東京芝1600, ダ for dirt as result tables write it: the venue as the table
// names it, or as the record spells it (trimmed) when the table does not.
void appendCourseText(std::string& out, std::string_view venueField, const RaceCourse& course);

// A run's course as its fields give it, kept to be read only if it is shown:
// most runs a horse is given are later followed by a later one.
struct KeptCourse {
    rate::CourseForm form = rate::CourseForm::SurfaceAndDistance;
    std::string fields;  // venue, first and second field, parted by US (0x1F)

    void keep(rate::CourseForm f, std::string_view venueField, const CourseFields& course);
    std::string text() const;  // as appendCourseText writes it
};

}  // namespace kestrova::form
