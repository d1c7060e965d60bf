// The class of a race, read from a class column or the race's name as
// results print them: 2歳未勝利, 3歳以上2勝クラス, 1000万下, 天皇賞(秋)(G1).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kestrova::variant {

// From the lowest to the highest: neighbours in this order are the classes
// a thin class is pooled with.
enum class RaceClass { Newcomer, Maiden, Win1, Win2, Win3, Open, G3, G2, G1 };

inline constexpr std::size_t kClassCount = 9;

// The names the tools show for each class, in the order above
// (kestrova-backtest's class segments).
inline constexpr std::array<std::string_view, kClassCount> kClassNames{
    "新馬", "未勝利", "1勝クラス", "2勝クラス", "3勝クラス", "オープン", "G3", "G2", "G1"};

constexpr std::string_view classNameOf(RaceClass c) noexcept {
    return kClassNames[static_cast<std::size_t>(c)];
}

// The grades first (a G3 is an open race too), then listed and open races,
// then the win classes under either name (1勝クラス or 500万下), 未勝利 and
// 新馬 (メイクデビュー too). Full-width letters and digits read as ASCII. A
// Latin mark (G1, GIII, OP, L) counts only standing apart from other Latin
// letters and digits, so no word that merely contains one is read as a
// grade. Nothing when no class is named.
std::optional<RaceClass> readRaceClass(std::string_view text);

}  // namespace kestrova::variant
