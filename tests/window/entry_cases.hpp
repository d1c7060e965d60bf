// What the window must do with a press of the calculate button, as data that
// the Qt and the Win32 window tests both run: entries as a user types them,
// with the one box or the index each must give. Texts are UTF-8, spelt with
// their code points where it matters.
#pragma once

#include <string_view>

namespace kestrova::window::test {

inline constexpr std::string_view kErrorTitleText = "エラー\u3060\uFF01";
inline constexpr std::string_view kNoVenueText = "えっ\uFF01\uFF1Fそれどこの開催地\uFF1F";
inline constexpr std::string_view kNoGoingText = "なんだぁ\u3002その馬場状態は\uFF1F";
inline constexpr std::string_view kNoDistanceText = "しっかりと距離の入力をおねがい\uFF01";
inline constexpr std::string_view kBadTimeText = "そのタイムはおかしくない\uFF1F";
inline constexpr std::string_view kVersionTitleText = "バージョン情報";

struct EntryCase {
    const char* name;
    std::string_view venue;
    std::string_view going;
    bool turf;
    std::string_view distance;
    std::string_view minutes;
    std::string_view seconds;
    std::string_view tenths;
    std::string_view expected;  // the prompt of the one box, or the index
};

// Each shows its one box and leaves Text5 as it was.
inline constexpr EntryCase kRefusedEntries[] = {
    {"no venue, whatever else", "", "良", true, "2000", "2", "0", "3", kNoVenueText},
    {"no venue and no going", "", "", true, "", "", "", "", kNoVenueText},
    {"no going and no distance", "京都", "", true, "", "", "", "", kNoGoingText},
    {"no distance, 9 minutes", "京都", "良", true, "", "9", "", "", kNoDistanceText},
    {"60 seconds", "京都", "良", true, "2000", "2", "60", "3", kBadTimeText},
    {"6 minutes", "京都", "良", false, "2000", "6", "0", "0", kBadTimeText},
    {"minus one second", "京都", "良", true, "2000", "2", "-1", "0", kBadTimeText},
    {"seconds no number", "京都", "良", true, "2000", "2", "ab", "0", kBadTimeText},
    {"distance no number", "京都", "良", true, "abc", "2", "0", "3", kNoDistanceText},
    {"distance zero", "京都", "良", true, "0", "2", "0", "3", kNoDistanceText},
};

// Each replaces the whole of Text5 with its index.
inline constexpr EntryCase kRatedEntries[] = {
    {"Kyoto turf 2000", "京都", "良", true, "2000", "2", "0", "3", "88.5"},
    {"Tokyo dirt heavy", "東京", "重", false, "1600", "1", "37", "2", "93.1"},
    {"empty tenths count 0", "阪神", "良", true, "1600", "1", "34", "", "96.2"},
    {"all time boxes empty", "京都", "良", true, "1600", "", "", "", "678.4"},
    {"a blank venue is none of the ten", " ", "良", false, "1600", "1", "40", "0", "-537.4"},
    {"a typed going none of the four", "東京", "やや重", false, "1600", "1", "35", "0", "84.7"},
    {"full-width digits", "京都", "良", true, "２０００", "２", "０", "３", "88.5"},
    {"longest time", "京都", "良", true, "2000", "5", "59", "9", "-1109.5"},
};

}  // namespace kestrova::window::test
