// The keys of a horse's runs read (runKeyOf), so that a run read twice
// counts once. Four bytes a run, held in the horse's own cache lines for the
// first 26 runs, as nearly every horse has fewer: a run is looked up where
// the horse already is, and memory grows with the horses. A horse of more
// runs keeps the rest beside.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kestrova::form {

class RunKeySet {
public:
    static constexpr std::size_t kInPlace = 26;

    bool contains(std::uint32_t key) const noexcept {
        const std::size_t here = std::min<std::size_t>(held_, kInPlace);
        if (std::find(inPlace_.begin(), inPlace_.begin() + here, key) != inPlace_.begin() + here) return true;
        return more_ && std::find(more_->begin(), more_->end(), key) != more_->end();
    }
    void add(std::uint32_t key) {
        if (held_ < kInPlace) {
            inPlace_[held_] = key;
        } else {
            if (!more_) more_ = std::make_unique<std::vector<std::uint32_t>>();
            more_->push_back(key);
        }
        ++held_;
    }

private:
    std::array<std::uint32_t, kInPlace> inPlace_{};
    std::uint32_t held_ = 0;
    std::unique_ptr<std::vector<std::uint32_t>> more_;
};

}  // namespace kestrova::form
