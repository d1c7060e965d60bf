#include "rate/record_rater.hpp"

#include "rate/refusal.hpp"
#include "rate/surface_text.hpp"

namespace kestrova::rate {
namespace {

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
    p.siba = *surface;
    p.texts = {field(Column::Venue),   field(Column::Going),   field(Column::Distance),
               field(Column::Minutes), field(Column::Seconds), field(Column::Tenths)};
    if (!gate_.open()) return;
    p.key.assign(p.siba, p.texts);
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
    entry_.siba = p.siba;
    entry_.basyo.assign(p.texts[0]);
    entry_.jyoutai.assign(p.texts[1]);
    entry_.kyori.assign(p.texts[2]);
    entry_.fun.assign(p.texts[3]);
    entry_.byo.assign(p.texts[4]);
    entry_.ss.assign(p.texts[5]);
    result_ = calculateSpeedIndex(entry_);
    cache_.store(p.key, result_);
    return ratingOf(result_.failure(), result_.displayText());
}

}  // namespace kestrova::rate
