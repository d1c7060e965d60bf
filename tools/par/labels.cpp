#include "par/labels.hpp"

#include "kestrova/captions.hpp"

namespace kestrova::par {

const Labels& englishLabels() noexcept {
    static constexpr Labels labels{
        {"venue", "surface", "going", "distance", "index", "time", "seconds", "note"},
        {"turf", "dirt"},
    };
    return labels;
}

// The window has no caption for a note, so it gets the usual word for remarks.
const Labels& japaneseLabels() noexcept {
    namespace c = kestrova::captions;
    static constexpr Labels labels{
        {c::kVenue, c::kSurface, c::kGoing, c::kDistance, c::kIndexName, c::kTime, c::kSeconds, "備考"},
        {surfaceText(Surface::Turf), surfaceText(Surface::Dirt)},
    };
    return labels;
}

std::string_view noteText(ParNote note) noexcept {
    switch (note) {
        case ParNote::None: break;
        case ParNote::Unreachable: return "unreachable";
        case ParNote::AtLimit: return "at-limit";
    }
    return {};
}

}  // namespace kestrova::par
