// The columns that put a run in its race and tell what the race paid, found
// by name beside the columns the rating and the form read: the race number
// or race id (named as kestrova-rate --variant names them), the class or the
// race's name, the win odds and the popularity.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::backtest {

enum class RaceColumn { RaceNumber, RaceId, Class, RaceName, Odds, Popularity };

inline constexpr std::size_t kRaceColumnCount = 6;

struct RaceColumns {
    std::array<std::optional<std::size_t>, kRaceColumnCount> at{};
    std::optional<std::size_t> find(RaceColumn c) const noexcept { return at[static_cast<std::size_t>(c)]; }
};

struct RaceColumnsCheck {
    RaceColumns columns;
    std::vector<std::string> problems;  // messages; empty when races can be told apart
};

// The race number or the race id is needed, and the finishing position
// (hasFinish: the rating found it); a column named twice is a problem.
RaceColumnsCheck locateRaceColumns(std::span<const std::string> header, bool hasFinish);

// Win odds as printed (3.5, ３.５): the decimal payout of 1 yen, or none.
std::optional<double> readOdds(std::string_view text);

// Popularity (人気) as printed: 1 for the favourite, or none.
std::optional<unsigned> readPopularity(std::string_view text);

}  // namespace kestrova::backtest
