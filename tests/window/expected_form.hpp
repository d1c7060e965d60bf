// Form1 as every front end must show it, written out by hand in the form
// model's terms: the one table the Qt and the Win32 window tests check
// through their probes, and the page tests through its JSON copy. It is
// kept apart from the model on purpose, so that a wrong row in the model
// fails here.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "control_id.hpp"
#include "entry_cases.hpp"
#include "form_design.hpp"

namespace kestrova::window::test {

inline constexpr std::string_view kExpectedGothic = "ＭＳ ゴシック";
inline constexpr std::string_view kExpectedPGothic = "ＭＳ Ｐゴシック";
inline constexpr Colour kTurfSurface = rgb(0, 192, 0);
inline constexpr Colour kTurfButton = rgb(0, 255, 0);
inline constexpr Colour kDirtSurface = rgb(192, 192, 0);
inline constexpr Colour kDirtButton = rgb(255, 255, 0);

struct ExpectedControl {
    ControlId id;
    ControlKind kind;
    ControlId parent;  // Form1: the client area
    // Twips from the parent's top left.
    int left;
    int top;
    int width;
    int height;
    std::string_view caption;  // frames, labels and buttons; empty for boxes
    std::string_view font;
    double points;
    Alignment alignment;
    int maxLength;  // 0: no limit
    bool border;    // text boxes
    std::string_view accessibleName;
    bool tabStop;                       // Tab reaches it at start
    std::optional<Colour> startColour;  // none: the platform's window colour
};

using K = ControlKind;
using A = Alignment;

// clang-format off
inline constexpr ExpectedControl kExpectedControls[] = {
    {ControlId::Frame1,   K::Frame,        ControlId::Form1,  120,  120,  1455, 735, "開催地",        kExpectedGothic,  9,    A::Left,   0, true,  "",            false, kTurfSurface},
    {ControlId::Combo1,   K::ComboBox,     ControlId::Form1,  240,  360,  1215, 300, "",              kExpectedGothic,  9,    A::Left,   0, true,  "開催地",      true,  std::nullopt},
    {ControlId::Frame2,   K::Frame,        ControlId::Form1,  120,  1080, 1455, 735, "馬場状態",      kExpectedGothic,  9,    A::Left,   0, true,  "",            false, kTurfSurface},
    {ControlId::Combo2,   K::ComboBox,     ControlId::Form1,  240,  1320, 1215, 300, "",              kExpectedGothic,  9,    A::Left,   0, true,  "馬場状態",    true,  std::nullopt},
    {ControlId::Frame3,   K::Frame,        ControlId::Form1,  1680, 120,  1095, 975, "芝・ダート",    kExpectedPGothic, 9,    A::Left,   0, true,  "",            false, kTurfSurface},
    {ControlId::Option1,  K::OptionButton, ControlId::Form1,  1800, 360,  735,  180, "芝",            kExpectedGothic,  9,    A::Left,   0, true,  "芝",          true,  kTurfSurface},
    {ControlId::Option2,  K::OptionButton, ControlId::Form1,  1800, 720,  855,  255, "ダート",        kExpectedPGothic, 9,    A::Left,   0, true,  "ダート",      false, kTurfSurface},
    {ControlId::Frame4,   K::Frame,        ControlId::Form1,  1680, 1200, 1095, 615, "距離",          kExpectedGothic,  9,    A::Left,   0, true,  "",            false, kTurfSurface},
    {ControlId::Text1,    K::TextBox,      ControlId::Form1,  1800, 1440, 855,  270, "",              kExpectedGothic,  9,    A::Centre, 4, true,  "距離",        true,  std::nullopt},
    {ControlId::Frame5,   K::Frame,        ControlId::Form1,  2880, 120,  1935, 975, "タイム",        kExpectedPGothic, 9,    A::Left,   0, true,  "",            false, kTurfSurface},
    {ControlId::Label1,   K::Label,        ControlId::Frame5, 120,  240,  495,  255, "分",            kExpectedPGothic, 9,    A::Centre, 0, true,  "",            false, kTurfSurface},
    {ControlId::Label2,   K::Label,        ControlId::Frame5, 720,  240,  495,  255, "秒",            kExpectedPGothic, 9,    A::Centre, 0, true,  "",            false, kTurfSurface},
    {ControlId::Label3,   K::Label,        ControlId::Frame5, 1320, 240,  495,  255, "1/100",         kExpectedPGothic, 9,    A::Left,   0, true,  "",            false, kTurfSurface},
    {ControlId::Text2,    K::TextBox,      ControlId::Form1,  3000, 600,  495,  375, "",              kExpectedGothic,  9.75, A::Centre, 1, true,  "分",          true,  std::nullopt},
    {ControlId::Text3,    K::TextBox,      ControlId::Form1,  3600, 600,  495,  375, "",              kExpectedGothic,  9.75, A::Centre, 2, true,  "秒",          true,  std::nullopt},
    {ControlId::Text4,    K::TextBox,      ControlId::Form1,  4200, 600,  495,  375, "",              kExpectedGothic,  9.75, A::Centre, 1, true,  "1/100",       true,  std::nullopt},
    {ControlId::Command1, K::PushButton,   ControlId::Form1,  4920, 600,  735,  495, "押す",          kExpectedGothic,  9,    A::Centre, 0, true,  "",            false, kTurfButton},
    {ControlId::Label6,   K::Label,        ControlId::Form1,  2880, 1440, 1335, 255, "スピード指数＝", kExpectedGothic,  9,    A::Left,   0, true,  "",            false, kTurfSurface},
    {ControlId::Text5,    K::TextBox,      ControlId::Form1,  4200, 1320, 975,  375, "",              kExpectedGothic,  12,   A::Centre, 0, false, "スピード指数", false, std::nullopt},
};
// clang-format on

struct ExpectedWindow {
    std::string_view title = "Kestrova";
    int clientWidth = 5775;  // twips
    int clientHeight = 1890;
    std::string_view menuCaption = "ヘルプ";
    std::string_view menuItemCaption = "バージョン情報";
};
inline constexpr ExpectedWindow kExpectedWindow{};

inline constexpr std::array<std::string_view, 10> kExpectedVenues{"京都", "阪神", "東京", "中山", "中京",
                                                                  "函館", "札幌", "小倉", "福島", "新潟"};
inline constexpr std::array<std::string_view, 4> kExpectedGoings{"良", "稍重", "重", "不良"};

// Tab goes round these, in this order; the option pair is one stop.
inline constexpr std::array<ControlId, 7> kExpectedTabChain{ControlId::Combo1, ControlId::Combo2, ControlId::Option1,
                                                            ControlId::Text1,  ControlId::Text2,  ControlId::Text3,
                                                            ControlId::Text4};

// The thirteen themed targets in the order a theme is applied, and whether
// each takes the button colour.
struct ExpectedTarget {
    ControlId id;
    bool button;
};
inline constexpr std::array<ExpectedTarget, 13> kExpectedThemeTargets{{
    {ControlId::Form1, false},
    {ControlId::Frame1, false},
    {ControlId::Frame2, false},
    {ControlId::Frame3, false},
    {ControlId::Frame4, false},
    {ControlId::Frame5, false},
    {ControlId::Command1, true},
    {ControlId::Option1, false},
    {ControlId::Option2, false},
    {ControlId::Label1, false},
    {ControlId::Label2, false},
    {ControlId::Label3, false},
    {ControlId::Label6, false},
}};

// The box each refusal of the engine shows, by the refusal's name as the
// page's engine module reports it.
struct ExpectedBox {
    std::string_view refusal;
    std::string_view procedure;
    std::string_view prompt;
};
inline constexpr std::array<ExpectedBox, 6> kExpectedBoxes{{
    {"venue-missing", "coment1", kNoVenueText},
    {"going-missing", "coment2", kNoGoingText},
    {"distance-missing", "coment3", kNoDistanceText},
    {"distance-invalid", "coment3", kNoDistanceText},
    {"time-out-of-range", "coment4", kBadTimeText},
    {"time-not-number", "coment4", kBadTimeText},
}};

// The version box's four lines; the release goes after "　Ver ".
inline constexpr std::array<std::string_view, 4> kExpectedVersionLines{"Kestrova　スピード指数計算", "", "　Ver ",
                                                                       "  Freeware"};

constexpr const ExpectedControl& expectedControl(ControlId id) {
    for (const ExpectedControl& c : kExpectedControls)
        if (c.id == id) return c;
    throw std::out_of_range("no such control in the expected table");
}

inline std::vector<ExpectedControl> expectedControlsOfKind(ControlKind kind) {
    std::vector<ExpectedControl> rows;
    for (const ExpectedControl& c : kExpectedControls)
        if (c.kind == kind) rows.push_back(c);
    return rows;
}

}  // namespace kestrova::window::test
