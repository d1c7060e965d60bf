#include "rate/record_rater.hpp"

#include "rate/refusal.hpp"
#include "rate/surface_text.hpp"

namespace kestrova::rate {

Rating RecordRater::rate(std::span<const std::string_view> fields) {
    if (fields.size() != width_) return {{}, kWrongFieldCount};
    const auto field = [&](Column c) { return fields[positions_.of(c)]; };
    const auto surface = readSurfaceText(field(Column::Surface));
    if (!surface) return {{}, kBadSurface};
    result_ = calculateSpeedIndex(RaceEntryView{.basyo = field(Column::Venue),
                                                .jyoutai = field(Column::Going),
                                                .siba = *surface,
                                                .kyori = field(Column::Distance),
                                                .fun = field(Column::Minutes),
                                                .byo = field(Column::Seconds),
                                                .ss = field(Column::Tenths)});
    if (const auto failure = result_.failure()) return {{}, refusalName(*failure)};
    return {result_.displayText(), {}};
}

}  // namespace kestrova::rate
