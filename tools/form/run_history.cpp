#include "form/run_history.hpp"

namespace kestrova::form {

bool keepRun(std::span<RatedRun> slots, std::uint32_t& kept, const RatedRun& run) noexcept {
    std::size_t n = kept;
    if (n == slots.size()) {
        if (!run.laterThan(slots[0])) return false;
        for (std::size_t i = 1; i < n; ++i) slots[i - 1] = slots[i];
        --n;
    }
    // From the end: most runs are later than those kept.
    std::size_t at = n;
    while (at > 0 && slots[at - 1].laterThan(run)) {
        slots[at] = slots[at - 1];
        --at;
    }
    slots[at] = run;
    kept = static_cast<std::uint32_t>(n + 1);
    return at == n;
}

}  // namespace kestrova::form
