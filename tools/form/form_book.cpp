#include "form/form_book.hpp"

#include "form/figures.hpp"

namespace kestrova::form {
namespace {

std::uint32_t tagOf(std::size_t hash) noexcept {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
}

}  // namespace

FormBook::FormBook(std::size_t lastN, RunFilter filter) : keep_(keptRuns(lastN)), filter_(filter), slots_(1024) {}

std::size_t FormBook::slotOf(std::string_view key, std::size_t hash) const noexcept {
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t tag = tagOf(hash);
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.place == 0 || (s.tag == tag && horses_[s.place - 1].key == key)) return i;
    }
}

// Kept at most half full, so that a look-up seldom probes past one slot.
void FormBook::grow() {
    decltype(slots_) old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.place == 0) continue;
        const std::size_t hash = hashOf(horses_[s.place - 1].key);
        std::size_t i = hash & mask;
        while (slots_[i].place != 0) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

void FormBook::prefetchHorse(std::size_t hash) const noexcept {
    const Slot& s = slots_[hash & (slots_.size() - 1)];
    if (s.place == 0) return;
    // The lines the horse (its name and course are written now and then)
    // and its runs usually span.
    const auto* horse = reinterpret_cast<const char*>(&horses_[s.place - 1]);
    __builtin_prefetch(horse);
    __builtin_prefetch(horse + 64);
    const auto* runs = reinterpret_cast<const char*>(runs_.data() + (s.place - 1) * keep_);
    __builtin_prefetch(runs);
    __builtin_prefetch(runs + keep_ * sizeof(RatedRun) - 1);
}

Horse* FormBook::add(const RunRecord& run, std::size_t hash) {
    std::size_t slot = slotOf(run.horse, hash);
    if (slots_[slot].place == 0) {
        if ((horses_.size() + 1) * 2 > slots_.size()) {
            grow();
            slot = slotOf(run.horse, hash);
        }
        horses_.emplace_back().key = run.horse;
        runs_.resize(horses_.size() * keep_);
        slots_[slot] = {tagOf(hash), static_cast<std::uint32_t>(horses_.size())};
        byName_.reset();
    }
    const std::size_t place = slots_[slot].place - 1;
    Horse& h = horses_[place];
    ++h.runs;
    const RatedRun rated = RatedRun::of(run.date, run.order, run.index);
    if (!run.name.empty() && (h.name.empty() || rated.when > h.nameWhen)) {
        h.name = run.name;
        h.nameWhen = rated.when;
        byName_.reset();
    }
    if (!filter_.counts(run.surface, run.distance, run.date)) return nullptr;
    ++h.rated;
    const std::span<RatedRun> slots(runs_.data() + place * keep_, keep_);
    return keepRun(slots, h.kept, rated) ? &h : nullptr;
}

std::span<const RatedRun> FormBook::runsOf(const Horse& h) const noexcept {
    const auto place = static_cast<std::size_t>(&h - horses_.data());
    return {runs_.data() + place * keep_, h.kept};
}

const Horse* FormBook::find(std::string_view key) const noexcept {
    const Slot& s = slots_[slotOf(key, hashOf(key))];
    return s.place == 0 ? nullptr : &horses_[s.place - 1];
}

const Horse* FormBook::findByName(std::string_view name) const {
    if (!byName_) {
        byName_.emplace();
        for (std::size_t i = 0; i < horses_.size(); ++i) byName_->try_emplace(horses_[i].shown(), i);
    }
    const auto at = byName_->find(name);
    return at == byName_->end() ? nullptr : &horses_[at->second];
}

}  // namespace kestrova::form
