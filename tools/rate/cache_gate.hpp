// Whether asking the rating cache pays. A lookup that misses costs about half
// of what the engine costs, so on input that hardly repeats the cache only
// slows the run: after a trial of lookups mostly missed entries that took
// their slots, it is left alone for a stretch of records, then tried again.
#pragma once

#include <cstddef>

namespace kestrova::rate {

class CacheGate {
public:
    static constexpr std::size_t kTrial = 4096;        // lookups judged together
    static constexpr std::size_t kRest = 64 * kTrial;  // records rated without the cache after a poor trial

    bool open() const noexcept { return rest_ == 0; }

    // One record rated without the cache while the gate was closed.
    void passBy() noexcept {
        if (rest_ > 0) --rest_;
    }

    // One lookup made while the gate was open, of a slot that held an entry.
    void looked(bool found) noexcept {
        if (found) ++hits_;
        if (++lookups_ < kTrial) return;
        if (hits_ * 2 < lookups_) rest_ = kRest;
        hits_ = 0;
        lookups_ = 0;
    }

private:
    std::size_t lookups_ = 0;
    std::size_t hits_ = 0;
    std::size_t rest_ = 0;
};

}  // namespace kestrova::rate
