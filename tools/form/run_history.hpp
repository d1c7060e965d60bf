// One horse's rated runs as far as its figures need them: the latest few,
// whatever order the runs are read in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "lib/text/date_text.hpp"

namespace kestrova::form {

// Sixteen bytes: the date and the record's place packed in one number that
// orders runs as they were run, and the index.
struct RatedRun {
    static constexpr unsigned kOrderBits = 37;  // 137 billion records

    std::uint64_t when = 0;
    double index = 0.0;

    // On one date the record read later (a higher order) is the later run.
    static RatedRun of(text::RunDate date, std::uint64_t order, double index) noexcept {
        return {std::uint64_t{date.value} << kOrderBits | (order & ((std::uint64_t{1} << kOrderBits) - 1)), index};
    }
    text::RunDate date() const noexcept { return text::RunDate{static_cast<std::uint32_t>(when >> kOrderBits)}; }
    std::uint64_t order() const noexcept { return when & ((std::uint64_t{1} << kOrderBits) - 1); }
    bool laterThan(const RatedRun& other) const noexcept { return when > other.when; }
};

// Adds the run to the latest runs kept in slots (oldest first, kept of them
// used): while there is room it is put in its place by date; when they are
// full, the oldest gives way to a later run and a run older than all of them
// is dropped. Gives whether the run is now the latest.
bool keepRun(std::span<RatedRun> slots, std::uint32_t& kept, const RatedRun& run) noexcept;

}  // namespace kestrova::form
