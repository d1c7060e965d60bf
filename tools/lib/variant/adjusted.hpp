// The adjusted index: the index less the day's variant, with an optional
// allowance for the weight carried.
#pragma once

#include <optional>
#include <string_view>

#include "lib/decimal/exact.hpp"

namespace kestrova::variant {

// --weight-base KG with --per-kg POINTS: every kilogram over the base adds
// the points (a horse that carried more ran better than its time says).
struct WeightRule {
    double base = 0.0;
    double perKg = 0.0;
};

// (weight − base) × perKg for a weight text such as 57, 57.5 or ５７, each
// number as written, worked exactly; nothing for a text that is no number.
std::optional<decimal::Exact> weightPoints(const WeightRule& rule, std::string_view weight);

// index − variant/10 + points, the index as shown, worked exactly and
// rounded once to tenths.
std::optional<long long> adjustedTenths(const decimal::Exact& shownIndex, long long variantTenths,
                                        const decimal::Exact& points = {}) noexcept;
std::optional<long long> adjustedTenths(double index, long long variantTenths,
                                        const decimal::Exact& points = {}) noexcept;

}  // namespace kestrova::variant
