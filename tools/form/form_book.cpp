#include "form/form_book.hpp"

#include "form/figures.hpp"

namespace kestrova::form {

std::size_t FormBook::keptRunsFor(std::size_t lastN) noexcept {
    return keptRuns(lastN);
}

void FormBook::add(const RunRecord& run) {
    auto at = byKey_.find(run.horse);
    if (at == byKey_.end()) {
        at = byKey_.emplace(std::string(run.horse), horses_.size()).first;
        horses_.emplace_back();
        horses_.back().key = run.horse;
        byName_.reset();
    }
    Horse& h = horses_[at->second];
    ++h.runs;
    const RatedRun rated{run.date, run.order, run.index};
    if (!run.name.empty() && (h.name.empty() || rated.laterThan(h.nameFrom))) {
        h.name = run.name;
        h.nameFrom = rated;
    }
    if (!filter_.counts(run.surface, run.distance, run.date)) return;
    if (h.history.add(rated, keep_)) h.lastCourse = run.course;
}

const Horse* FormBook::find(std::string_view key) const {
    const auto at = byKey_.find(key);
    return at == byKey_.end() ? nullptr : &horses_[at->second];
}

const Horse* FormBook::findByName(std::string_view name) const {
    if (!byName_) {
        byName_.emplace();
        for (std::size_t i = 0; i < horses_.size(); ++i) byName_->try_emplace(std::string(horses_[i].shown()), i);
    }
    const auto at = byName_->find(name);
    return at == byName_->end() ? nullptr : &horses_[at->second];
}

}  // namespace kestrova::form
