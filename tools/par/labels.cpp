#include "par/labels.hpp"

#include "kestrova/captions.hpp"

namespace kestrova::par {

const Labels& englishLabels() noexcept {
    static constexpr Labels labels{
        {"venue", "surface", "going", "distance", "index", "time", "seconds", "note"},
        {"turf", "dirt"},
        {"", "unreachable", "at-limit"},
    };
    return labels;
}

// The window has no caption for a note, so it gets the usual word for remarks.
const Labels& japaneseLabels() noexcept {
    namespace c = kestrova::captions;
    static constexpr Labels labels{
        {c::kVenue, c::kSurface, c::kGoing, c::kDistance, c::kIndexName, c::kTime, c::kSeconds, "備考"},
        {surfaceText(Surface::Turf), surfaceText(Surface::Dirt)},
        // No time in range earns the index; even the slowest time in range does.
        {"", "到達不能", "上限"},
    };
    return labels;
}

}  // namespace kestrova::par
