#include "rate/record_rater.hpp"

#include <array>

#include "rate/refusal.hpp"
#include "rate/surface_text.hpp"

namespace kestrova::rate {
namespace {

Rating ratingOf(std::optional<CalcFailure> failure, std::string_view text) {
    if (failure) return {{}, refusalName(*failure)};
    return {text, {}};
}

}  // namespace

Rating RecordRater::rate(std::span<const std::string_view> fields) {
    if (fields.size() != width_) return {{}, kWrongFieldCount};
    const auto field = [&](Column c) { return fields[positions_.of(c)]; };
    const auto surface = readSurfaceText(field(Column::Surface));
    if (!surface) return {{}, kBadSurface};

    const std::array<std::string_view, 6> texts{field(Column::Venue),   field(Column::Going),
                                                field(Column::Distance), field(Column::Minutes),
                                                field(Column::Seconds),  field(Column::Tenths)};
    const RatingCache::Key key(*surface, texts);
    if (const auto known = cache_.find(key)) return ratingOf(known->failure, known->text);
    return calculate(*surface, texts, key);
}

Rating RecordRater::calculate(Surface siba, std::span<const std::string_view, 6> texts, const RatingCache::Key& key) {
    entry_.siba = siba;
    entry_.basyo.assign(texts[0]);
    entry_.jyoutai.assign(texts[1]);
    entry_.kyori.assign(texts[2]);
    entry_.fun.assign(texts[3]);
    entry_.byo.assign(texts[4]);
    entry_.ss.assign(texts[5]);
    result_ = calculateSpeedIndex(entry_);
    cache_.store(key, result_);
    return ratingOf(result_.failure(), result_.displayText());
}

}  // namespace kestrova::rate
