// How many runs were refused, for each refusal.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "form/form_refusals.hpp"
#include "kestrova/refusals.hpp"

namespace kestrova::form {

class RefusalTally {
public:
    void count(Refusal r) noexcept { ++rating_[static_cast<std::size_t>(r)]; }
    void count(FormRefusal r) noexcept { ++form_[static_cast<std::size_t>(r)]; }

    std::uint64_t total() const noexcept;

    // One line for each refusal met, in the order a run is tested: the
    // form's own refusals first, then the rating's. "english" gives the
    // names as the output writes them, else the Japanese texts.
    std::vector<std::string> lines(bool english) const;

private:
    std::array<std::uint64_t, kRefusalTexts.size()> rating_{};
    std::array<std::uint64_t, kFormRefusalTexts.size()> form_{};
};

}  // namespace kestrova::form
