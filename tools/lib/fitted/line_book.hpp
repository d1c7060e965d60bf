// Standard-pace lines the user fitted from his own results (kestrova-lines),
// by venue, surface, going and course word, for the tools to rate with in
// place of the table's rows or beside them for venues the table lacks.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kestrova/coefficient_table.hpp"
#include "kestrova/race_keys.hpp"
#include "lib/fitted/course_word.hpp"

namespace kestrova::fitted {

// One venue's lines; a line with a course word stands for races on that
// course, the line without one for the venue's other races.
class VenueLines {
public:
    // The line of the course, or else the venue's line without a course word.
    std::optional<CoefficientPair> find(Surface s, Going g, CourseWord w) const noexcept {
        if (const auto& exact = at_[slot(s, g, w)]) return exact;
        return at_[slot(s, g, CourseWord::None)];
    }
    // False when the key has a line already, which stands.
    bool set(Surface s, Going g, CourseWord w, CoefficientPair line);

private:
    static std::size_t slot(Surface s, Going g, CourseWord w) noexcept {
        return (static_cast<std::size_t>(s) * kGoingTexts.size() + static_cast<std::size_t>(g)) * kCourseWordCount +
               static_cast<std::size_t>(w);
    }
    std::array<std::optional<CoefficientPair>, 2 * kGoingTexts.size() * kCourseWordCount> at_{};
};

class LineBook {
public:
    // With replaceBuiltin a line for one of the ten venues of the table
    // takes the place of the table's row; without, it is set aside.
    explicit LineBook(bool replaceBuiltin = false) : replaceBuiltin_(replaceBuiltin) {}

    enum class Added { Set, SetAside, Twice };
    // venue: a name as any field gives it; read to one of the ten as the
    // tools read venues, or else to its stem (大井 from 大井競馬場).
    Added add(std::string_view venue, Surface s, Going g, CourseWord w, CoefficientPair line);

    // The lines of a venue the book knows: the table's text of one of the
    // ten, or the stem of another as venueKeyOf() makes it. Nothing for
    // any other venue.
    const VenueLines* linesOf(std::string_view key) const;

    // The key a field's venue is looked for by: trimmed, half-width kana
    // folded, then one of the ten's text or the venue's stem.
    static std::string venueKeyOf(std::string_view field);

    // The venues beyond the ten that have lines, in the order first given.
    const std::vector<std::string>& otherVenues() const noexcept { return others_; }

    bool replacesBuiltin() const noexcept { return replaceBuiltin_ && anyBuiltin_; }
    bool byCourse() const noexcept { return byCourse_; }
    bool empty() const noexcept { return venues_.empty(); }
    std::size_t setAside() const noexcept { return setAside_; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, VenueLines, TextHash, std::equal_to<>> venues_;
    std::vector<std::string> others_;
    bool replaceBuiltin_;
    bool anyBuiltin_ = false;
    bool byCourse_ = false;
    std::size_t setAside_ = 0;
};

}  // namespace kestrova::fitted
