#include "lib/rating/record_rater.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "lib/text/course_text.hpp"
#include "lib/text/field_text.hpp"
#include "lib/text/names.hpp"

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

// A text of up to six bytes as one integer: its bytes, the first lowest,
// and its length in the top byte; two such texts are equal exactly when
// their integers are. 0 stands for no such text.
using ShortText = std::uint64_t;
constexpr std::size_t kShortTextBytes = 6;

constexpr ShortText packedText(std::string_view s) {
    ShortText t = ShortText{s.size()} << 56;
    for (std::size_t i = 0; i < s.size(); ++i) t |= ShortText{static_cast<unsigned char>(s[i])} << (8 * i);
    return t;
}

template <std::size_t N>
constexpr std::array<ShortText, N> packedTexts(const std::array<std::string_view, N>& texts) {
    std::array<ShortText, N> packed{};
    for (std::size_t i = 0; i < N; ++i) {
        if (texts[i].empty() || texts[i].size() > kShortTextBytes) throw "a table text that does not pack";
        packed[i] = packedText(texts[i]);
    }
    return packed;
}

constexpr auto kPackedVenues = packedTexts(kVenueTexts);
constexpr auto kPackedGoings = packedTexts(kGoingTexts);

template <class Key>
constexpr const auto& packedKeys() {
    if constexpr (std::is_same_v<Key, Venue>) {
        return kPackedVenues;
    } else {
        return kPackedGoings;
    }
}

// Bytes as an integer, the first lowest, in registers: six bytes copied into
// an integer on the stack and read back whole stalled on the two stores.
template <class Int>
Int loaded(const char* p) {
    if constexpr (std::endian::native == std::endian::little) {
        Int v;
        std::memcpy(&v, p, sizeof v);
        return v;
    } else {
        Int v = 0;
        for (std::size_t i = 0; i < sizeof v; ++i)
            v |= static_cast<Int>(Int{static_cast<unsigned char>(p[i])} << (8 * i));
        return v;
    }
}

// The lengths of the table's texts, 6 and 3 bytes; 0 for any other length.
inline ShortText shortText(std::string_view s) {
    const char* p = s.data();
    if (s.size() == 6)
        return loaded<std::uint32_t>(p) | ShortText{loaded<std::uint16_t>(p + 4)} << 32 | ShortText{6} << 56;
    if (s.size() == 3) {
        return loaded<std::uint16_t>(p) | ShortText{static_cast<unsigned char>(p[2])} << 16 | ShortText{3} << 56;
    }
    return 0;
}

struct Course {
    names::SurfaceName surface;
    std::string_view distance;
};

}  // namespace

// Most files give the table's own texts; those are looked for first, before
// the names as published are read. The key's index, or -1: an int in a
// register, where an optional built in memory and read back whole would
// stall on its partial stores. The table's texts are 3 or 6 bytes, compared
// as one integer each: a memcmp call per text was 7.6 % of kestrova-rate's
// time on bench/rate.
template <class Key>
int RecordRater::tableKey(std::string_view text,
                          std::optional<Key> (RecordRater::*published)(std::string_view) const) const {
    const auto& keys = packedKeys<Key>();
    if (const ShortText packed = shortText(text); packed != 0) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (packed == keys[i]) return static_cast<int>(i);
        }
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
    // Told after the course is read, so that a horse that did not run is
    // still of its race's surface, and before the course is judged.
    if (positions_.find(Column::Finish)) {
        const std::string_view finish = text::trimBlanks(field(fields, Column::Finish));
        if (std::find(std::begin(kNotRun), std::end(kNotRun), finish) != std::end(kNotRun)) [[unlikely]] {
            return {.early = Refusal::NotRun, .surface = course.surface, .distance = course.distance};
        }
    }
    if (course.surface != names::SurfaceName::Turf && course.surface != names::SurfaceName::Dirt) {
        // Jump races have no standard-pace line either.
        return {.early = Refusal::BadSurface, .surface = course.surface, .distance = course.distance};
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
    const int venue = tableKey<Venue>(venueText, &RecordRater::venueOf);
    const int going = tableKey<Going>(goingText, &RecordRater::goingOf);
    if (venue < 0) venueText = text::trimBlanks(venueText);  // as the engine is to see it
    if (going < 0) goingText = text::trimBlanks(goingText);
    // The window reads empty boxes as 0:00.0; a record with no time has none
    // to rate. Told after the engine's tests of presence, which an empty
    // text fails, and before its others.
    const bool noTime = time.fun.empty() && time.byo.empty() && time.ss.empty();
    if (noTime && !windowFallback_ && !venueText.empty() && !goingText.empty() && !course.distance.empty()) {
        return {.early = Refusal::TimeMissing,
                .surface = course.surface,
                .distance = course.distance,
                .venue = static_cast<std::int8_t>(venue)};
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
        if (auto rated = hooked({fields, entry, venue, going})) {
            rated->surface = course.surface;
            rated->distance = course.distance;
            rated->venue = static_cast<std::int8_t>(venue);
            return *rated;
        }
    }
    // Returned as it is made, so that the caller's rating is built in place:
    // the engine's answer given a text and then copied whole into the rating
    // read its parts back just after they were stored, a stall on every
    // record. Measured on realistic-1M, one core, in turns: built in place,
    // 194 against 203 ms of CPU time (perf stat, six runs each).
    const MatchedKeys keys{venue, going};
    const bool venueKnown = venue >= 0 || windowFallback_;
    const bool goingKnown = going >= 0 || windowFallback_;
    const auto venueRead = static_cast<std::int8_t>(venue);
    const SpeedIndexResult value = calculateSpeedIndexValueMatched(entry, keys);
    if (indexText_ && value.hasIndex()) {
        const double index = value.sisuu();
        return {SpeedIndexResult(index, indexTexts_.textOf(index)),
                {},
                venueKnown,
                goingKnown,
                course.surface,
                course.distance,
                venueRead};
    }
    return {value, {}, venueKnown, goingKnown, course.surface, course.distance, venueRead};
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
