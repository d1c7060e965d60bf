// Rating one well-formed record: its fields to the index or the refusal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kestrova/speed_index.hpp"
#include "lib/fitted/line_book.hpp"
#include "lib/rating/columns.hpp"
#include "lib/rating/index_text_cache.hpp"
#include "lib/refusals/refusals.hpp"
#include "lib/text/course_text.hpp"
#include "lib/text/field_text.hpp"
#include "lib/text/names.hpp"

namespace kestrova::rate {

// The engine's answer is kept whole, not copied out: it is made right where
// the caller keeps the rating (RatedInput::next), so it is never read back
// from a copy the engine has only just written. What the rater itself
// decides comes with it.
struct Rating {
    SpeedIndexResult result{CalcFailure::VenueMissing};
    std::optional<Refusal> early;  // a refusal the rater found itself
    bool venueKnown = true;        // a venue of the table's, or none asked for
    bool goingKnown = true;
    // What the rater read of the race on its way, so that no later stage
    // reads the record again: the surface (Unknown for a record refused
    // before it: one of another width, or malformed), and the distance's
    // text as the engine was given it (valid while the record's fields are;
    // empty in a rating taken back from a RatingStore, which keeps the
    // surface alone).
    names::SurfaceName surface = names::SurfaceName::Unknown;
    std::string_view distance = {};
    // The venue as one of the table's (a Venue), or -1: not one of the ten,
    // or a record refused before its venue was read.
    std::int8_t venue = -1;

    // Nothing when there is an index. Unknown names are decided only for
    // records the engine rates: its own refusals come first.
    // The optionals are read by their parts, as they were written: a whole
    // copy read back right after its parts were stored would wait for them.
    std::optional<Refusal> refusal() const noexcept {
        if (early.has_value()) return *early;
        if (!result.hasIndex()) return refusalOf(*result.failure());
        if (!venueKnown) return Refusal::VenueUnknown;
        if (!goingKnown) return Refusal::GoingUnknown;
        return std::nullopt;
    }
    // The window's display text; empty when refused, or when the rater was
    // asked for the index alone.
    std::string_view index() const noexcept { return refusal() ? std::string_view{} : result.displayText(); }
};

// Values given for every record, for columns the input does not have
// (--venue 東京 for a table of horses copied without its race heading).
using RaceValues = std::array<std::optional<std::string>, kColumnCount>;

// A record as the engine is to be given it, for a program that works with
// the race's time itself: valid during the call it is given to.
struct RecordEntry {
    std::span<const std::string_view> fields;  // with the values given for columns the input lacks
    RaceEntryView entry;
    int venue;  // one of the ten, as Venue, or -1
    int going;  // as Going, or -1
};

class RecordRater {
public:
    // With windowFallback the rater reads as the window does: a venue or
    // going that names none of the table's is rated on its fallback line,
    // and an empty time is 0:00.0. Without, such a record is refused rather
    // than given a number nobody would trust. Without indexText the ratings
    // carry the index alone, its display text empty. With lines, the venues
    // of the user's lines are rated on them (see ratedOnLines).
    RecordRater(const ColumnPositions& positions, std::size_t headerWidth, bool windowFallback,
                const RaceValues& values = {}, bool indexText = true, const fitted::LineBook* lines = nullptr);
    RecordRater(const RecordRater&) = delete;  // it keeps views of its own values
    RecordRater& operator=(const RecordRater&) = delete;

    // The fields, in UTF-8 and as many as the header has, go to the engine as
    // the texts the window would be given for the same race.
    Rating rate(std::span<const std::string_view> fields) const;

    // The record read as rate() reads it, up to the engine: the refusal found
    // on the way, or what use makes of the entry.
    Rating read(std::span<const std::string_view> fields, const std::function<Rating(const RecordEntry&)>& use) const;

private:
    // A column's field, or the value given for it: values stand after the
    // fields, so that reading a field is one load either way.
    std::string_view field(std::span<const std::string_view> fields, Column c) const noexcept {
        return fields[index_[static_cast<std::size_t>(c)]];
    }

    template <class Key>
    int tableKey(std::string_view text, std::optional<Key> (RecordRater::*published)(std::string_view) const) const;
    std::optional<Venue> venueOf(std::string_view text) const;
    std::optional<Going> goingOf(std::string_view text) const;
    names::SurfaceName surfaceOf(std::string_view text) const;
    CourseText courseOf(std::string_view text) const;
    // A record read for its entry (read()), or of a venue the lines know, on
    // its line; nothing for a venue they do not know, which is rated on the
    // table. Apart from rate(), whose records on the table never come here.
    std::optional<Rating> hooked(const RecordEntry& e) const;
    std::optional<Rating> ratedOnLines(const RecordEntry& e) const;

    // Room for the texts of fields that need folding (ﾀﾞ), kept from one
    // record to the next so that a record that needs none costs nothing.
    struct Folded {
        text::FieldReader venue, going, course;
    };

    ColumnPositions positions_;
    std::size_t width_;
    bool windowFallback_;
    bool indexText_;
    const fitted::LineBook* lines_;
    // Whether a record may leave the table's path: with lines, or while
    // read() is given a use.
    mutable bool hooked_ = false;
    mutable const std::function<Rating(const RecordEntry&)>* use_ = nullptr;
    std::array<std::string, kColumnCount> values_;
    std::array<std::size_t, kColumnCount> index_{};  // the field of each column, or of its value
    bool anyValue_ = false;
    mutable std::vector<std::string_view> row_;  // the fields and then the values, when there are values
    mutable Folded folded_;                      // a rater is used by one thread at a time
    mutable IndexTextCache indexTexts_;
};

}  // namespace kestrova::rate
