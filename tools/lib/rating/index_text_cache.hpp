// The display texts of indices already rated, kept by the index's bits.
#pragma once

#include <cstdint>
#include <vector>

#include "kestrova/display_text.hpp"

namespace kestrova::rate {

class IndexTextCache {
public:
    IndexTextCache();
    // Exactly displayTextOf(index): valid until the next call.
    const DisplayText& textOf(double index);

private:
    struct Slot {
        std::uint64_t bits;
        DisplayText text;
    };
    std::vector<Slot> slots_;
};

}  // namespace kestrova::rate
