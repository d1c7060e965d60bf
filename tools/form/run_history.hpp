// One horse's rated runs as far as its figures need them: the latest few,
// whatever order the runs are read in, and how many there were.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "form/run_date.hpp"

namespace kestrova::form {

struct RatedRun {
    RunDate date;
    std::uint64_t order = 0;  // the record's place among all records read, for runs on one date
    double index = 0.0;

    // On one date the record read later is the later run.
    bool laterThan(const RatedRun& other) const noexcept {
        return date != other.date ? date > other.date : order > other.order;
    }
};

class RunHistory {
public:
    // Keeps the keep latest runs (keep >= 1; the same for every call on one
    // history); a run older than all of them when they are full is only
    // counted. Gives whether the run is now the latest.
    bool add(const RatedRun& run, std::size_t keep);

    std::span<const RatedRun> latest() const noexcept { return runs_; }  // oldest first
    std::uint32_t rated() const noexcept { return rated_; }

private:
    std::vector<RatedRun> runs_;
    std::uint32_t rated_ = 0;
};

}  // namespace kestrova::form
