// The decimal separator of the caller's locale, passed in so that the engine
// itself never reads a global locale.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kestrova {

class DecimalSeparator {
public:
    constexpr DecimalSeparator() noexcept = default;  // "."

    // One character in UTF-8 (1 to 4 bytes) that is no digit, sign or blank;
    // throws std::invalid_argument otherwise.
    explicit DecimalSeparator(std::string_view utf8);

    std::string_view text() const noexcept { return {bytes_.data(), size_}; }

    friend bool operator==(const DecimalSeparator& l, const DecimalSeparator& r) noexcept {
        return l.text() == r.text();
    }

private:
    std::array<char, 4> bytes_{'.', 0, 0, 0};
    std::size_t size_ = 1;
};

}  // namespace kestrova
