#include "lib/rating/record_rater.hpp"

#include <algorithm>

#include "lib/rating/course_text.hpp"
#include "lib/text/field_text.hpp"
#include "names/names.hpp"

namespace kestrova::rate {
namespace {

// Handed to the engine as the minutes of a time text in no form it knows, so
// that the engine's own order of tests decides, and a time that is no number
// is refused as one.
constexpr std::string_view kNoNumber = "?";

// What a finishing-position column says of a horse that did not run the
// race, or did not finish it. 失格 and 降着 are not here: those horses ran,
// and their times stand.
constexpr std::string_view kNotRun[] = {"取消", "除外", "中止", "出走取消", "競走除外", "競走中止"};

struct Course {
    names::SurfaceName surface;
    std::string_view distance;
};

}  // namespace

// Most files give the table's own texts; those are looked for first, before
// the names as published are read. The key's index, or -1: an int in a
// register, where an optional built in memory and read back whole would
// stall on its partial stores.
template <class Key, std::size_t N>
int RecordRater::tableKey(const std::array<std::string_view, N>& texts, std::string_view text,
                          std::optional<Key> (RecordRater::*published)(std::string_view) const) const {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == texts[i]) return static_cast<int>(i);
    }
    const std::optional<Key> key = (this->*published)(text);
    return key ? static_cast<int>(*key) : -1;
}

// Blanks are dropped and half-width katakana folded only once a text has not
// been read as it stands: nearly every record gives the table's own names.
std::optional<Venue> RecordRater::venueOf(std::string_view field) const {
    const std::string_view text = text::trimBlanks(field);
    for (std::size_t i = 0; i < kVenueTexts.size(); ++i) {
        if (text == kVenueTexts[i]) return static_cast<Venue>(i);
    }
    const auto venue = names::readVenue(text);
    return venue || !text::hasHalfWidthKana(text) ? venue : names::readVenue(folded_.venue.folded(text));
}

std::optional<Going> RecordRater::goingOf(std::string_view field) const {
    const std::string_view text = text::trimBlanks(field);
    for (std::size_t i = 0; i < kGoingTexts.size(); ++i) {
        if (text == kGoingTexts[i]) return static_cast<Going>(i);
    }
    const auto going = names::readGoing(text);
    return going || !text::hasHalfWidthKana(text) ? going : names::readGoing(folded_.going.folded(text));
}

// The field as it stands first, then without blanks and in full-width kana:
// a test for blanks on every record would branch on 芝 against ダート.
names::SurfaceName RecordRater::surfaceOf(std::string_view field) const {
    const auto surface = names::readSurface(field);
    if (surface != names::SurfaceName::Unknown) return surface;
    const std::string_view text = text::trimBlanks(field);
    const auto trimmed = names::readSurface(text);
    if (trimmed != names::SurfaceName::Unknown || !text::hasHalfWidthKana(text)) return trimmed;
    return names::readSurface(folded_.course.folded(text));
}

CourseText RecordRater::courseOf(std::string_view text) const {
    const CourseText course = readCourseText(text);
    if (course.surface != names::SurfaceName::Unknown || !text::hasHalfWidthKana(text)) return course;
    return readCourseText(folded_.course.folded(text));
}

namespace {}  // namespace

RecordRater::RecordRater(const ColumnPositions& positions, std::size_t headerWidth, bool windowFallback,
                         const RaceValues& values, bool indexText, const fitted::LineBook* lines)
    : positions_(positions),
      width_(headerWidth),
      windowFallback_(windowFallback),
      indexText_(indexText),
      lines_(lines != nullptr && !lines->empty() ? lines : nullptr) {
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        if (values[c]) values_[c] = *values[c];
        anyValue_ = anyValue_ || values[c].has_value();
        index_[c] = positions.at[c].value_or(headerWidth + c);  // past the fields: the value's place in a row
    }
    hooked_ = lines_ != nullptr;
}

Rating RecordRater::rate(std::span<const std::string_view> record) const {
    if (record.size() != width_) return {.early = Refusal::WrongFieldCount};
    std::span<const std::string_view> fields = record;
    if (anyValue_) {
        row_.assign(record.begin(), record.end());
        row_.insert(row_.end(), values_.begin(), values_.end());
        fields = row_;
    }
    if (positions_.find(Column::Finish)) {
        const std::string_view finish = text::trimBlanks(field(fields, Column::Finish));
        if (std::find(std::begin(kNotRun), std::end(kNotRun), finish) != std::end(kNotRun)) {
            return {.early = Refusal::NotRun};
        }
    }

    Course course{names::SurfaceName::Unknown, {}};
    switch (positions_.course) {
        case CourseForm::SurfaceAndDistance:
            course = {surfaceOf(field(fields, Column::Surface)),
                      distanceText(text::trimBlanks(field(fields, Column::Distance)))};
            break;
        case CourseForm::Course:
        case CourseForm::CourseInDistance: {
            const Column c = positions_.course == CourseForm::Course ? Column::Course : Column::Distance;
            const CourseText text = courseOf(text::trimBlanks(field(fields, c)));
            course = {text.surface, text.distance};
            break;
        }
    }
    if (course.surface != names::SurfaceName::Turf && course.surface != names::SurfaceName::Dirt) {
        return {.early = Refusal::BadSurface};  // jump races have no standard-pace line either
    }

    TimeParts time;
    TimeBuffer timeBuffer;
    if (positions_.time == TimeForm::Parts) {
        time = {text::trimBlanks(field(fields, Column::Minutes)), text::trimBlanks(field(fields, Column::Seconds)),
                text::trimBlanks(field(fields, Column::Tenths))};
    } else {
        time = readTimeText(text::trimBlanks(field(fields, Column::Time)), timeBuffer)
                   .value_or(TimeParts{kNoNumber, {}, {}});
    }

    std::string_view venueText = field(fields, Column::Venue);
    std::string_view goingText = field(fields, Column::Going);
    const int venue = tableKey<Venue>(kVenueTexts, venueText, &RecordRater::venueOf);
    const int going = tableKey<Going>(kGoingTexts, goingText, &RecordRater::goingOf);
    if (venue < 0) venueText = text::trimBlanks(venueText);  // as the engine is to see it
    if (going < 0) goingText = text::trimBlanks(goingText);
    // The window reads empty boxes as 0:00.0; a record with no time has none
    // to rate. Told after the engine's tests of presence, which an empty
    // text fails, and before its others.
    const bool noTime = time.fun.empty() && time.byo.empty() && time.ss.empty();
    if (noTime && !windowFallback_ && !venueText.empty() && !goingText.empty() && !course.distance.empty()) {
        return {.early = Refusal::TimeMissing};
    }
    const RaceEntryView entry{.basyo = venue >= 0 ? kVenueTexts[static_cast<std::size_t>(venue)] : venueText,
                              .jyoutai = going >= 0 ? kGoingTexts[static_cast<std::size_t>(going)] : goingText,
                              .siba = course.surface == names::SurfaceName::Turf ? Surface::Turf : Surface::Dirt,
                              .kyori = course.distance,
                              .fun = time.fun,
                              .byo = time.byo,
                              .ss = time.ss};
    // One test for the rare records that do not go to the engine on the
    // table: those of a venue of the user's lines, or read for their entry.
    if (hooked_ && (venue < 0 || use_ != nullptr || lines_->replacesBuiltin())) [[unlikely]] {
        if (auto rated = hooked({fields, entry, venue, going})) return *rated;
    }
    // Returned as it is made, so that the caller's rating is built in place.
    return {indexText_ ? calculateSpeedIndex(entry) : calculateSpeedIndexValue(entry),
            {},
            venue >= 0 || windowFallback_,
            going >= 0 || windowFallback_};
}

Rating RecordRater::read(std::span<const std::string_view> record,
                         const std::function<Rating(const RecordEntry&)>& use) const {
    use_ = &use;
    hooked_ = true;
    const Rating rating = rate(record);
    use_ = nullptr;
    hooked_ = lines_ != nullptr;
    return rating;
}

}  // namespace kestrova::rate
