// The keys a race is rated by: surface, venue and going, with the texts the
// window shows for them and the standard-pace table is keyed by.
#pragma once

#include <array>
#include <string_view>

namespace kestrova {

enum class Surface { Turf, Dirt };

// In the order the venue list of the window offers them.
enum class Venue { Kyoto, Hanshin, Tokyo, Nakayama, Chukyo, Hakodate, Sapporo, Kokura, Fukushima, Niigata };

enum class Going { Good, SlightlyHeavy, Heavy, Bad };

inline constexpr std::array<std::string_view, 10> kVenueTexts{"京都", "阪神", "東京", "中山", "中京",
                                                              "函館", "札幌", "小倉", "福島", "新潟"};

inline constexpr std::array<std::string_view, 4> kGoingTexts{"良", "稍重", "重", "不良"};

// An entry's venue and going as already matched to the texts above: the
// index of each in kVenueTexts and kGoingTexts, or -1 for a text that is
// none of them.
struct MatchedKeys {
    int venue = -1;
    int going = -1;
};

constexpr std::string_view surfaceText(Surface s) noexcept {
    return s == Surface::Turf ? "芝" : "ダート";
}
constexpr std::string_view venueText(Venue v) noexcept {
    return kVenueTexts[static_cast<std::size_t>(v)];
}
constexpr std::string_view goingText(Going g) noexcept {
    return kGoingTexts[static_cast<std::size_t>(g)];
}

}  // namespace kestrova
