// The conditions of the next race: which runs count for a horse's figures.
#pragma once

#include <optional>

#include "kestrova/race_keys.hpp"
#include "lib/text/date_text.hpp"

namespace kestrova::form {

struct DistanceWindow {
    unsigned metres = 0;
    unsigned within = 0;  // a run counts when |its distance - metres| <= within
};

struct RunFilter {
    std::optional<Surface> surface;
    std::optional<DistanceWindow> distance;
    std::optional<text::RunDate> since;  // that day included

    bool counts(Surface s, unsigned distanceMetres, text::RunDate date) const noexcept {
        if (surface && s != *surface) return false;
        if (distance) {
            const unsigned gap = distanceMetres > distance->metres ? distanceMetres - distance->metres
                                                                   : distance->metres - distanceMetres;
            if (gap > distance->within) return false;
        }
        return !since || date >= *since;
    }
};

}  // namespace kestrova::form
