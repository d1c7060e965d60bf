// The prints of the runs a race's figure is made of, so that a record read
// twice (overlapping exports, one file given twice) is tallied once. Only
// those runs are kept, a few a race: a second record of a run that does not
// count for the figure changes nothing, and memory stays with the races.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrova::variant {

class TalliedPrints {
public:
    // More placed horses than this (dead heats on dead heats) are tallied
    // without being looked for.
    static constexpr std::size_t kMost = 5;

    bool holds(std::uint64_t print) const noexcept {
        return std::find(prints_.begin(), prints_.begin() + held_, print) != prints_.begin() + held_;
    }
    void add(std::uint64_t print) noexcept {
        if (held_ < kMost) prints_[held_++] = print;
    }
    // At place at of the first `keep` (the best indices, highest first),
    // the lowest falling off.
    void insertAt(std::size_t at, std::uint64_t print, std::size_t keep) noexcept {
        const std::size_t n = std::min<std::size_t>(held_ + 1u, keep);
        for (std::size_t i = n - 1; i > at; --i) prints_[i] = prints_[i - 1];
        prints_[at] = print;
        held_ = static_cast<std::uint8_t>(n);
    }

private:
    std::array<std::uint64_t, kMost> prints_{};
    std::uint8_t held_ = 0;
};

}  // namespace kestrova::variant
