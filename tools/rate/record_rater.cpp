#include "rate/record_rater.hpp"

#include "rate/refusal.hpp"
#include "rate/surface_text.hpp"

namespace kestrova::rate {

Rating RecordRater::rate(std::span<const std::string_view> fields) {
    if (fields.size() != width_) return {{}, kWrongFieldCount};
    const auto field = [&](Column c) { return fields[positions_.of(c)]; };
    const auto surface = readSurfaceText(field(Column::Surface));
    if (!surface) return {{}, kBadSurface};

    entry_.siba = *surface;
    entry_.basyo.assign(field(Column::Venue));
    entry_.jyoutai.assign(field(Column::Going));
    entry_.kyori.assign(field(Column::Distance));
    entry_.fun.assign(field(Column::Minutes));
    entry_.byo.assign(field(Column::Seconds));
    entry_.ss.assign(field(Column::Tenths));
    result_ = calculateSpeedIndex(entry_);
    if (const auto failure = result_.failure()) return {{}, refusalName(*failure)};
    return {result_.displayText(), {}};
}

}  // namespace kestrova::rate
