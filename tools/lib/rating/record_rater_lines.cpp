// Rating on the user's lines (--lines): apart from the rating on the table,
// whose records never come here.
#include "lib/fitted/course_word.hpp"
#include "lib/rating/record_rater.hpp"
#include "lib/text/field_text.hpp"

namespace kestrova::rate {

std::optional<Rating> RecordRater::hooked(const RecordEntry& e) const {
    if (use_ != nullptr) return (*use_)(e);
    return ratedOnLines(e);
}

// The record's course word, read only when some line has one.
std::optional<Rating> RecordRater::ratedOnLines(const RecordEntry& e) const {
    const auto [fields, entry, venue, going] = e;
    const std::string key = venue >= 0 ? std::string(entry.basyo) : fitted::LineBook::venueKeyOf(entry.basyo);
    const fitted::VenueLines* lines = lines_->linesOf(key);
    if (lines == nullptr) return std::nullopt;
    fitted::CourseWord word = fitted::CourseWord::None;
    if (lines_->byCourse() && positions_.course != CourseForm::SurfaceAndDistance) {
        const Column c = positions_.course == CourseForm::Course ? Column::Course : Column::Distance;
        word = fitted::courseWordOf(folded_.course.read(field(fields, c)));
    }
    const std::optional<CoefficientPair> line =
        going >= 0 ? lines->find(entry.siba, static_cast<Going>(going), word) : std::nullopt;
    // One of the ten without a line of the user's keeps the table's.
    if (venue >= 0 && !line) return std::nullopt;
    // The engine's own refusals come first, as on the table: an entry it
    // refuses is refused so whatever line it is given.
    const CoefficientPair on = line.value_or(sota_sub);
    Rating rating{indexText_ ? calculateSpeedIndexOnLine(entry, on) : calculateSpeedIndexValueOnLine(entry, on),
                  {},
                  true,
                  going >= 0};
    if (rating.result.hasIndex() && going >= 0 && !line) rating.early = Refusal::NoLine;
    return rating;
}

}  // namespace kestrova::rate
