// The columns of a lines file, as kestrova-lines writes it and as the tools
// read it back (--lines): the keys of a line, its two coefficients and what
// the fit says of it. Venue, surface, going and course answer to the names
// a table of races gives them.
#pragma once

#include <array>
#include <cstddef>

#include "lib/table/column_names.hpp"

namespace kestrova::fitted {

enum class LinesColumn { Venue, Surface, Going, Course, A, B, Races, Distances, ResidualSd, Status };

inline constexpr std::size_t kLinesColumnCount = 10;

// The quantity each column gives; its names are in lib/table/column_names.hpp,
// the first English one the one kestrova-lines writes.
inline constexpr std::array<table::Quantity, kLinesColumnCount> kLinesQuantities{
    table::Quantity::Venue,     table::Quantity::Surface,       table::Quantity::Going,
    table::Quantity::Course,    table::Quantity::LineA,         table::Quantity::LineB,
    table::Quantity::LineRaces, table::Quantity::LineDistances, table::Quantity::LineResidualSd,
    table::Quantity::LineStatus};

constexpr std::string_view linesColumnName(LinesColumn c) noexcept {
    return table::quantityName(kLinesQuantities[static_cast<std::size_t>(c)]);
}

// What a fitted line's status column says.
inline constexpr std::string_view kStatusOk = "ok";

}  // namespace kestrova::fitted
