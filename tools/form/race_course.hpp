// The course of a rated run as the form shows and filters it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kestrova/race_keys.hpp"
#include "lib/rating/record_rater.hpp"
#include "lib/text/names.hpp"

namespace kestrova::form {

struct RaceCourse {
    Surface surface = Surface::Turf;
    unsigned distance = 0;  // whole metres; 0 when the text gives none
};

// The surface as the form counts it: dirt, or else turf.
constexpr Surface courseSurfaceOf(names::SurfaceName surface) noexcept {
    return surface == names::SurfaceName::Dirt ? Surface::Dirt : Surface::Turf;
}

// The course a record was rated on, as the rater read it (its Rating): so
// it is the course of the index. Only for a rated record.
RaceCourse raceCourseOf(const rate::Rating& rating);
// The same from the rater's reading kept apart: its surface and the
// distance's text the engine was given.
RaceCourse raceCourseOf(names::SurfaceName surface, std::string_view distance);

// 東京芝1600, ダ for dirt as result tables write it: the venue as the table
// names it, or as the record spells it (trimmed) when the table does not.
void appendCourseText(std::string& out, std::string_view venueField, const RaceCourse& course);

// A run's course as the rater read it, kept to be written out only if it
// is shown: most runs a horse is given are later followed by a later one.
struct KeptCourse {
    Surface surface = Surface::Turf;
    std::string fields;  // the venue's field and the distance's text, parted by US (0x1F); empty: none

    void keep(std::string_view venueField, Surface s, std::string_view distance);
    std::string text() const;  // as appendCourseText writes it
};

}  // namespace kestrova::form
