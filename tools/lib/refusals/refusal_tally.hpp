// How many records or runs were refused, for each refusal.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lib/refusals/refusals.hpp"

namespace kestrova {

class RefusalTally {
public:
    void count(Refusal r) noexcept { ++counts_[static_cast<std::size_t>(r)]; }

    std::uint64_t total() const noexcept;

    // One line for each refusal met, in the order a run is tested.
    // "english" gives the names as the output writes them, else the
    // Japanese texts.
    std::vector<std::string> lines(bool english) const;

private:
    std::array<std::uint64_t, kRefusalTexts.size()> counts_{};
};

}  // namespace kestrova
