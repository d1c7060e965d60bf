/*
 * Totals the refusal counts and words them for output, walking kTestedOrder rather than the
 * array's own order and leaving out refusals never met.
 */
#include "lib/refusals/refusal_tally.hpp"

#include <numeric>

#include "i18n/translate.hpp"

namespace kestrova {

std::uint64_t RefusalTally::total() const noexcept {
    // The 64-bit zero sets the sum's type; a plain 0 would add in int.
    return std::accumulate(counts_.begin(), counts_.end(), std::uint64_t{0});
}

std::vector<std::string> RefusalTally::lines(bool english) const {
    std::vector<std::string> out;
    for (const Refusal r : kTestedOrder) {
        const std::uint64_t n = counts_[static_cast<std::size_t>(r)];
        if (n == 0) continue;
        const RefusalText& t = refusalText(r);
        out.push_back(i18n::message("refused as {1}: {2}", {english ? t.name : t.japanese, std::to_string(n)}));
    }
    return out;
}

}  // namespace kestrova
