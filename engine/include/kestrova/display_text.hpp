// The text an index is shown as: 15 significant digits, fixed-point.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "kestrova/decimal_separator.hpp"

namespace kestrova {

// Held inline so that making one never touches the heap.
class DisplayText {
public:
    static constexpr std::size_t kCapacity = 48;

    constexpr DisplayText() noexcept = default;
    std::string_view view() const noexcept { return {chars_.data(), size_}; }
    void append(std::string_view s) noexcept;

private:
    std::array<char, kCapacity> chars_{};
    std::size_t size_ = 0;
};

// Trailing fraction zeros and a bare separator are dropped; magnitudes that
// round to 1e15 or more (and non-zero ones below 1e-15) take the E form,
// e.g. "1.5E+15". Not finite values give "inf", "-inf" or "nan".
DisplayText displayTextOf(double sisuu, DecimalSeparator separator = {}) noexcept;

}  // namespace kestrova
