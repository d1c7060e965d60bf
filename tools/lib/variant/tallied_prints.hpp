// The prints of the runs a race's figure is made of (a print of the run's
// horse, or of the record's bytes when the input names no horse), each with
// its index, so that a run read twice (overlapping exports, one file given
// twice) is tallied once, and one read with two times is found. Only those
// runs are kept, a few a race: a second record of a run that does not count
// for the figure changes nothing, and memory stays with the races.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kestrova::variant {

class TalliedPrints {
public:
    // More placed horses than this (dead heats on dead heats) are tallied
    // without being looked for.
    static constexpr std::size_t kMost = 5;

    std::size_t held() const noexcept { return held_; }
    // The place of the run of that print, if held.
    std::optional<std::size_t> find(std::uint64_t print) const noexcept {
        const auto at = std::find(prints_.begin(), prints_.begin() + held_, print);
        if (at == prints_.begin() + held_) return std::nullopt;
        return static_cast<std::size_t>(at - prints_.begin());
    }
    double indexAt(std::size_t at) const noexcept { return indices_[at]; }
    void add(std::uint64_t print, double index) noexcept {
        if (held_ < kMost) {
            prints_[held_] = print;
            indices_[held_++] = index;
        }
    }
    // At place at of the first `keep` (the best indices, highest first),
    // the lowest falling off.
    void insertAt(std::size_t at, std::uint64_t print, double index, std::size_t keep) noexcept {
        const std::size_t n = std::min<std::size_t>(held_ + 1u, keep);
        for (std::size_t i = n - 1; i > at; --i) {
            prints_[i] = prints_[i - 1];
            indices_[i] = indices_[i - 1];
        }
        prints_[at] = print;
        indices_[at] = index;
        held_ = static_cast<std::uint8_t>(n);
    }
    void removeAt(std::size_t at) noexcept {
        for (std::size_t i = at + 1; i < held_; ++i) {
            prints_[i - 1] = prints_[i];
            indices_[i - 1] = indices_[i];
        }
        --held_;
    }

private:
    std::array<std::uint64_t, kMost> prints_{};
    std::array<double, kMost> indices_{};
    std::uint8_t held_ = 0;
};

}  // namespace kestrova::variant
