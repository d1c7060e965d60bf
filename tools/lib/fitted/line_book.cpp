/*
 * Files lines under a venue key, so that 大井競馬場 and 大井 meet in one entry, and looks them up by that
 * key. The first line for a venue, surface, going and course word stands, and lines for the
 * table's own venues are only counted unless the book replaces them.
 */
#include "lib/fitted/line_book.hpp"

#include "lib/text/field_text.hpp"
#include "lib/text/names.hpp"

namespace kestrova::fitted {

bool VenueLines::set(Surface s, Going g, CourseWord w, CoefficientPair line) {
    auto& at = at_[slot(s, g, w)];
    if (at) return false;
    at = line;
    return true;
}

std::string LineBook::venueKeyOf(std::string_view field) {
    text::FieldReader reader;
    const std::string_view text = reader.read(field);
    if (const auto known = names::readVenue(text)) return std::string(venueText(*known));
    return std::string(names::venueStem(text));
}

LineBook::Added LineBook::add(std::string_view venue, Surface s, Going g, CourseWord w, CoefficientPair line) {
    const std::string key = venueKeyOf(venue);
    const bool builtin = names::readVenue(key).has_value();
    if (builtin && !replaceBuiltin_) {
        ++setAside_;
        return Added::SetAside;
    }
    // Has to come before venues_[key] below, which makes the entry; after it the venue would never
    // look new.
    if (!builtin && venues_.find(key) == venues_.end()) others_.push_back(key);
    if (!venues_[key].set(s, g, w, line)) return Added::Twice;
    anyBuiltin_ = anyBuiltin_ || builtin;
    byCourse_ = byCourse_ || w != CourseWord::None;
    return Added::Set;
}

const VenueLines* LineBook::linesOf(std::string_view key) const {
    const auto found = venues_.find(key);
    return found == venues_.end() ? nullptr : &found->second;
}

}  // namespace kestrova::fitted
