#include "form/form_book.hpp"

#include <algorithm>
#include <new>

#include "form/figures.hpp"
#include "lib/variant/horse_key.hpp"

namespace kestrova::form {
namespace {

// The keys fill the lines the name and course leave: one more line than a
// horse would take without them.
static_assert(sizeof(Horse) <= 256, "a horse is at most four cache lines");

std::uint32_t tagOf(std::size_t hash) noexcept {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
}

}  // namespace

// Room for many horses is asked for at once where untouched memory costs
// nothing, so that the arrays never move as they grow: each move made and
// touched a new array, moving every horse, and the kernel's making of those
// pages was 6.6 % of history-1M's time. Measured (bench/form/run.sh -f
// history-1M, A/B in one run): 0.611 s grown, 0.575 s with the room, and peak
// memory 52 MB against 45 MB. Without the room (a limit on address space),
// the arrays grow as before.
constexpr std::size_t kHorsesAhead = std::size_t{1} << 20;
constexpr std::size_t kRunBytesAhead = std::size_t{512} << 20;

FormBook::FormBook(std::size_t lastN, RunFilter filter) : keep_(keptRuns(lastN)), filter_(filter), slots_(1024) {
    if (!untouchedPagesAreFree() || sizeof(void*) < 8) return;
    try {
        horses_.reserve(kHorsesAhead);
        if (kHorsesAhead * keep_ * sizeof(RatedRun) <= kRunBytesAhead) runs_.reserve(kHorsesAhead * keep_);
    } catch (const std::bad_alloc&) {
        // Grown as needed.
    }
}

// The low bits of the hash choose the first slot and bits 32 and up form the tag, so keys are
// compared only when tags agree. The loop ends because empty slots always remain; the mask needs a
// power-of-two size, which 1024 and doubling give.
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
        // The keys are distinct, so the first empty slot serves without comparing any.
        std::size_t i = hash & mask;
        while (slots_[i].place != 0) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

void FormBook::prefetchHorse(std::size_t hash) const noexcept {
    const Slot& s = slots_[hash & (slots_.size() - 1)];
    if (s.place == 0) return;
    // Every line of the horse (its name and course are written now and
    // then, its runs' keys read at every run) and both its runs usually span.
    const auto* horse = reinterpret_cast<const char*>(&horses_[s.place - 1]);
    for (std::size_t line = 0; line < sizeof(Horse); line += 64) __builtin_prefetch(horse + line);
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
        Horse& added = horses_.emplace_back();
        added.key = run.horse;
        added.byId = run.byId;
        hasIds_ = hasIds_ || run.byId;
        runs_.resize(horses_.size() * keep_);
        slots_[slot] = {tagOf(hash), static_cast<std::uint32_t>(horses_.size())};
        byName_.reset();
    }
    const std::size_t place = slots_[slot].place - 1;
    Horse& h = horses_[place];
    const RatedRun rated = RatedRun::of(run.date, run.order, run.index);
    lastFate_ = run.runKey ? fateOf(h, place, *run.runKey, rated) : RunFate::Taken;
    if (lastFate_ != RunFate::Taken) return nullptr;
    ++h.runs;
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

// A run met before is found among the horse's keys; whether its time was
// the same is told by the runs kept, which hold the index: a run of the same
// day kept with the same index is the same record again, one with another
// index the same run timed otherwise. A run no longer kept (older than those
// kept, or outside the filters) shows no figure: a second record of it is
// dropped as a duplicate.
RunFate FormBook::fateOf(Horse& h, std::size_t place, std::uint32_t key, const RatedRun& run) {
    const std::uint64_t conflictKey = std::uint64_t{place} << 32 | key;
    // Only a horse with a conflict looks in the set: the look-up at every run
    // once a history had one conflict (history-1M under callgrind: 4.492 to
    // 4.475 G instructions).
    if (h.conflicted && conflicting_.contains(conflictKey)) return RunFate::FurtherConflict;
    if (!h.runKeys.contains(key)) {
        h.runKeys.add(key);
        return RunFate::Taken;
    }
    const std::span<RatedRun> kept(runs_.data() + place * keep_, h.kept);
    std::size_t sameDay = 0, at = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i].date() != run.date()) continue;
        if (kept[i].index == run.index) return RunFate::Duplicate;
        ++sameDay;
        at = i;
    }
    if (sameDay != 1) return RunFate::Duplicate;
    // The first record is taken back: neither time is trusted.
    if (at + 1 == kept.size()) {
        h.lastCourse = {};
        courseLost_.push_back(place);
    }
    std::copy(kept.begin() + static_cast<std::ptrdiff_t>(at) + 1, kept.end(),
              kept.begin() + static_cast<std::ptrdiff_t>(at));
    --h.kept;
    --h.runs;
    --h.rated;
    conflicting_.insert(conflictKey);
    h.conflicted = true;
    return RunFate::Conflict;
}

std::vector<FormBook::CourseWanted> FormBook::coursesWanted() {
    std::sort(courseLost_.begin(), courseLost_.end());
    courseLost_.erase(std::unique(courseLost_.begin(), courseLost_.end()), courseLost_.end());
    std::vector<CourseWanted> wanted;
    for (const std::size_t place : courseLost_) {
        Horse& h = horses_[place];
        // A later run read after the conflict has given its course again.
        if (h.kept == 0 || !h.lastCourse.fields.empty()) continue;
        wanted.push_back({runsOf(h).back().order(), &h});
    }
    std::sort(wanted.begin(), wanted.end(),
              [](const CourseWanted& a, const CourseWanted& b) { return a.order < b.order; });
    return wanted;
}

std::span<const RatedRun> FormBook::runsOf(const Horse& h) const noexcept {
    const auto place = static_cast<std::size_t>(&h - horses_.data());
    return {runs_.data() + place * keep_, h.kept};
}

const Horse* FormBook::find(std::string_view key, std::size_t hash) const noexcept {
    const Slot& s = slots_[slotOf(key, hash)];
    return s.place == 0 ? nullptr : &horses_[s.place - 1];
}

std::span<const Horse* const> FormBook::findByNameKey(std::string_view key) const {
    if (!byName_) {
        byName_.emplace();
        std::string folded;
        for (const Horse& h : horses_) {
            // A horse without an identifier was added under its name's key.
            const std::string_view k = h.byId ? variant::horseNameKey(h.name, folded) : std::string_view(h.key);
            if (!k.empty()) (*byName_)[std::string(k)].push_back(&h);
        }
    }
    const auto at = byName_->find(std::string(key));
    if (at == byName_->end()) return {};
    return at->second;
}

}  // namespace kestrova::form
