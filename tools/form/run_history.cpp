#include "form/run_history.hpp"

#include <algorithm>

namespace kestrova::form {

bool RunHistory::add(const RatedRun& run, std::size_t keep) {
    ++rated_;
    if (runs_.size() == keep) {
        if (!run.laterThan(runs_.front())) return false;
        runs_.erase(runs_.begin());
    }
    const auto at = std::find_if(runs_.begin(), runs_.end(), [&](const RatedRun& r) { return r.laterThan(run); });
    const bool latest = at == runs_.end();
    runs_.insert(at, run);
    return latest;
}

}  // namespace kestrova::form
