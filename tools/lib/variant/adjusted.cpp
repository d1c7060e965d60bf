#include "variant/adjusted.hpp"

#include "kestrova/number_text.hpp"
#include "variant/tenths.hpp"

namespace kestrova::variant {

std::optional<double> weightPoints(const WeightRule& rule, std::string_view weight) {
    const std::optional<double> kg = readNumberText(weight);
    if (!kg) return std::nullopt;
    return (*kg - rule.base) * rule.perKg;
}

std::optional<long long> adjustedTenths(double index, long long variantTenths, double points) noexcept {
    return roundToTenths(index - static_cast<double>(variantTenths) / 10.0 + points);
}

}  // namespace kestrova::variant
