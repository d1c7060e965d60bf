/*
 * Works out an index less the day's variant plus weight points in exact decimals. weightPoints
 * gives the points that either adjustedTenths takes; the double form first turns its index into
 * the shown value, then calls the exact one.
 */
#include "lib/variant/adjusted.hpp"

#include "kestrova/number_text.hpp"
#include "lib/decimal/rounding.hpp"

namespace kestrova::variant {

using decimal::Exact;
using decimal::shownValue;

std::optional<Exact> weightPoints(const WeightRule& rule, std::string_view weight) {
    const std::optional<double> kg = readNumberText(weight);
    if (!kg) return std::nullopt;
    const std::optional<Exact> carried = shownValue(*kg);
    const std::optional<Exact> base = shownValue(rule.base);
    const std::optional<Exact> perKg = shownValue(rule.perKg);
    if (!carried || !base || !perKg) return std::nullopt;
    // With base 55 and 2 points per kilogram, 57.5 gives 5, and 53, under the base, gives -4.
    return (*carried - *base) * *perKg;
}

std::optional<long long> adjustedTenths(const Exact& shownIndex, long long variantTenths,
                                        const Exact& points) noexcept {
    return decimal::roundToTenths(shownIndex - Exact::tenths(variantTenths) + points);
}

std::optional<long long> adjustedTenths(double index, long long variantTenths, const Exact& points) noexcept {
    const std::optional<Exact> shown = shownValue(index);
    if (!shown) return std::nullopt;
    return adjustedTenths(*shown, variantTenths, points);
}

}  // namespace kestrova::variant
