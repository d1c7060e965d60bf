// Class pars: what a race of each class is worth on an average day.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "lib/decimal/exact.hpp"
#include "lib/text/race_class.hpp"

namespace kestrova::variant {

// A par needs this many race figures; a thinner class borrows its neighbours'.
inline constexpr std::size_t kFiguresForPar = 20;

using FiguresByClass = std::array<std::vector<decimal::Exact>, kClassCount>;
using ClassPars = std::array<std::optional<decimal::Exact>, kClassCount>;

// The median figure of each class that has any. A class with fewer than
// kFiguresForPar figures is pooled with the classes one step below and above
// it, then two steps, and so on, until the pool holds enough or every class
// is in it; its par is the median of that pool. Each class pools for itself:
// a thin class never changes the par of a neighbour that has enough.
ClassPars classPars(const FiguresByClass& figures);

}  // namespace kestrova::variant
