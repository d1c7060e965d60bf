// The columns of a lines file, as kestrova-lines writes it and as the tools
// read it back (--lines): the keys of a line, its two coefficients and what
// the fit says of it. Venue, surface, going and course answer to the names
// a table of races gives them.
#pragma once

#include <array>
#include <cstddef>

#include "rate/columns.hpp"

namespace kestrova::fitted {

enum class LinesColumn { Venue, Surface, Going, Course, A, B, Races, Distances, ResidualSd, Status };

inline constexpr std::size_t kLinesColumnCount = 10;

// The first English name is the one kestrova-lines writes.
inline constexpr std::array<rate::ColumnName, kLinesColumnCount> kLinesColumnNames{{
    rate::nameOf(rate::Column::Venue),
    rate::nameOf(rate::Column::Surface),
    rate::nameOf(rate::Column::Going),
    rate::nameOf(rate::Column::Course),
    {{"a"}, {"係数a", "係数ａ"}},
    {{"b"}, {"係数b", "係数ｂ"}},
    {{"races"}, {"レース数"}},
    {{"distances"}, {"距離数"}},
    {{"residual-sd"}, {"残差標準偏差"}},
    {{"status"}, {"状態"}},
}};

constexpr std::string_view linesColumnName(LinesColumn c) noexcept {
    return kLinesColumnNames[static_cast<std::size_t>(c)].english[0];
}

// What a fitted line's status column says.
inline constexpr std::string_view kStatusOk = "ok";

}  // namespace kestrova::fitted
