#include "rate/record_rater.hpp"

#include "rate/refusal.hpp"
#include "rate/surface_text.hpp"

namespace kestrova::rate {
namespace {

// Only for measuring what the cache buys: a build with
// -DKESTROVA_RATE_WITHOUT_CACHE never asks it.
#if defined(KESTROVA_RATE_WITHOUT_CACHE)
constexpr bool kAskCache = false;
#else
constexpr bool kAskCache = true;
#endif

Rating ratingOf(std::optional<CalcFailure> failure, std::string_view text) {
    if (failure) return {{}, refusalName(*failure)};
    return {text, {}};
}

}  // namespace

void RecordRater::lookAhead(std::span<const std::string_view> fields, PendingRating& p) const noexcept {
    p.early.reset();
    p.key.clear();
    if (fields.size() != width_) {
        p.early = Rating{{}, kWrongFieldCount};
        return;
    }
    const auto field = [&](Column c) { return fields[positions_.of(c)]; };
    const auto surface = readSurfaceText(field(Column::Surface));
    if (!surface) {
        p.early = Rating{{}, kBadSurface};
        return;
    }
    p.entry = {.basyo = field(Column::Venue),
               .jyoutai = field(Column::Going),
               .siba = *surface,
               .kyori = field(Column::Distance),
               .fun = field(Column::Minutes),
               .byo = field(Column::Seconds),
               .ss = field(Column::Tenths)};
    if (!kAskCache || !gate_.open()) return;
    p.key.assign(p.entry);
    cache_.prefetch(p.key);
}

Rating RecordRater::rate(const PendingRating& pending) {
    if (pending.early) return *pending.early;
    if (!pending.key.usable()) {
        gate_.passBy();
        return calculate(pending);
    }
    const auto known = cache_.find(pending.key);
    // A miss on an empty slot says nothing yet: the cache is still filling.
    if (known || cache_.taken(pending.key)) gate_.looked(known.has_value());
    if (known) return ratingOf(known->failure, known->text);
    return calculate(pending);
}

Rating RecordRater::calculate(const PendingRating& p) {
    result_ = calculateSpeedIndex(p.entry);
    cache_.store(p.key, result_);
    return ratingOf(result_.failure(), result_.displayText());
}

}  // namespace kestrova::rate
