#include "rate/columns.hpp"

#include <optional>

namespace kestrova::rate {
namespace {

std::optional<std::size_t> columnNamed(std::string_view text) {
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        if (text == kColumnNames[c].english || text == kColumnNames[c].caption) return c;
    }
    return std::nullopt;
}

}  // namespace

HeaderCheck locateColumns(std::span<const std::string_view> header) {
    HeaderCheck check;
    std::array<std::optional<std::size_t>, kColumnCount> found{};
    std::array<bool, kColumnCount> doubled{};
    for (std::size_t i = 0; i < header.size(); ++i) {
        const auto c = columnNamed(header[i]);
        if (!c) continue;
        if (found[*c])
            doubled[*c] = true;
        else
            found[*c] = i;
    }
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        const auto column = static_cast<Column>(c);
        if (!found[c])
            check.problems.push_back({HeaderProblem::Kind::Missing, column});
        else if (doubled[c])
            check.problems.push_back({HeaderProblem::Kind::Doubled, column});
        else
            check.positions.at[c] = *found[c];
    }
    return check;
}

}  // namespace kestrova::rate
