#include "main_window.hpp"

#include "calculate_command.hpp"
#include "kestrova/captions.hpp"
#include "kestrova/race_keys.hpp"
#include "surface_theme.hpp"

namespace kestrova::window {
namespace {

constexpr FontDesign kGothic{"ＭＳ ゴシック", 9};
constexpr FontDesign kPGothic{"ＭＳ Ｐゴシック", 9};
constexpr FontDesign kTimeBox{"ＭＳ ゴシック", 9.75};
constexpr FontDesign kResultBox{"ＭＳ ゴシック", 12};
constexpr FontDesign kWindowFont{};

using K = ControlKind;
using A = Alignment;
using T = TabStop;

// Command1 and Text5 stay out of the Tab order: Enter reaches the button
// as the default, and the result box is never needed for input.
constexpr ControlDesign kControls[] = {
    // clang-format off
    {.id = ControlId::Frame1,   .kind = K::Frame,        .left = 120,  .top = 120,  .width = 1455, .height = 735, .caption = captions::kVenue,     .font = kWindowFont, .tabIndex = 8},
    {.id = ControlId::Combo1,   .kind = K::ComboBox,     .left = 240,  .top = 360,  .width = 1215, .height = 300, .font = kWindowFont, .tabIndex = 0,  .tabStop = T::Tab, .items = kVenueTexts, .accessibleName = captions::kVenue},
    {.id = ControlId::Frame2,   .kind = K::Frame,        .left = 120,  .top = 1080, .width = 1455, .height = 735, .caption = captions::kGoing,   .font = kWindowFont, .tabIndex = 9},
    {.id = ControlId::Combo2,   .kind = K::ComboBox,     .left = 240,  .top = 1320, .width = 1215, .height = 300, .font = kWindowFont, .tabIndex = 1,  .tabStop = T::Tab, .items = kGoingTexts, .accessibleName = captions::kGoing},
    {.id = ControlId::Frame3,   .kind = K::Frame,        .left = 1680, .top = 120,  .width = 1095, .height = 975, .caption = captions::kSurface, .font = kPGothic, .tabIndex = 10},
    {.id = ControlId::Option1,  .kind = K::OptionButton, .left = 1800, .top = 360,  .width = 735,  .height = 180, .caption = surfaceText(Surface::Turf),       .font = kWindowFont, .tabIndex = 2, .tabStop = T::Tab, .accessibleName = surfaceText(Surface::Turf), .selected = true, .group = ControlId::Frame3},
    {.id = ControlId::Option2,  .kind = K::OptionButton, .left = 1800, .top = 720,  .width = 855,  .height = 255, .caption = surfaceText(Surface::Dirt),   .font = kPGothic, .tabIndex = 3, .tabStop = T::Tab, .accessibleName = surfaceText(Surface::Dirt), .group = ControlId::Frame3},
    {.id = ControlId::Frame4,   .kind = K::Frame,        .left = 1680, .top = 1200, .width = 1095, .height = 615, .caption = captions::kDistance,       .font = kWindowFont, .tabIndex = 11},
    {.id = ControlId::Text1,    .kind = K::TextBox,      .left = 1800, .top = 1440, .width = 855,  .height = 270, .font = kWindowFont, .alignment = A::Centre, .maxLength = 4, .tabIndex = 4, .tabStop = T::Tab, .accessibleName = captions::kDistance},
    {.id = ControlId::Frame5,   .kind = K::Frame,        .left = 2880, .top = 120,  .width = 1935, .height = 975, .caption = captions::kTime,     .font = kPGothic, .tabIndex = 12},
    {.id = ControlId::Label1,   .kind = K::Label,        .parent = ControlId::Frame5, .left = 3000, .top = 360, .width = 495, .height = 255, .caption = captions::kMinutes,    .font = kPGothic, .alignment = A::Centre, .tabIndex = 13},
    {.id = ControlId::Label2,   .kind = K::Label,        .parent = ControlId::Frame5, .left = 3600, .top = 360, .width = 495, .height = 255, .caption = captions::kSeconds,    .font = kPGothic, .alignment = A::Centre, .tabIndex = 14},
    {.id = ControlId::Label3,   .kind = K::Label,        .parent = ControlId::Frame5, .left = 4200, .top = 360, .width = 495, .height = 255, .caption = captions::kTenths, .font = kPGothic, .alignment = A::Left,   .tabIndex = 15},
    {.id = ControlId::Text2,    .kind = K::TextBox,      .left = 3000, .top = 600,  .width = 495,  .height = 375, .font = kTimeBox, .alignment = A::Centre, .maxLength = 1, .tabIndex = 5, .tabStop = T::Tab, .accessibleName = captions::kMinutes},
    {.id = ControlId::Text3,    .kind = K::TextBox,      .left = 3600, .top = 600,  .width = 495,  .height = 375, .font = kTimeBox, .alignment = A::Centre, .maxLength = 2, .tabIndex = 6, .tabStop = T::Tab, .accessibleName = captions::kSeconds},
    {.id = ControlId::Text4,    .kind = K::TextBox,      .left = 4200, .top = 600,  .width = 495,  .height = 375, .font = kTimeBox, .alignment = A::Centre, .maxLength = 1, .tabIndex = 7, .tabStop = T::Tab, .accessibleName = captions::kTenths},
    {.id = ControlId::Command1, .kind = K::PushButton,   .left = 4920, .top = 600,  .width = 735,  .height = 495, .caption = captions::kCalculate,       .font = kWindowFont, .alignment = A::Centre, .tabIndex = 16, .tabStop = T::Click, .defaultButton = true},
    {.id = ControlId::Label6,   .kind = K::Label,        .left = 2880, .top = 1440, .width = 1335, .height = 255, .caption = captions::kIndex, .font = kWindowFont, .tabIndex = 18},
    {.id = ControlId::Text5,    .kind = K::TextBox,      .left = 4200, .top = 1320, .width = 975,  .height = 375, .font = kResultBox, .alignment = A::Centre, .tabIndex = 17, .tabStop = T::Click, .border = false, .accessibleName = captions::kIndexName},
    // clang-format on
};

constexpr FormDesign kForm1{
    .title = "Kestrova",
    .clientWidth = 5775,
    .clientHeight = 1890,
    .font = kGothic,
    .menu = {.name = "help", .caption = "ヘルプ", .item = ControlId::vol, .itemCaption = "バージョン情報"},
    .controls = kControls,
    .themeTargets = kThemeTargets,
    .startTheme = kTurfTheme,
};

}  // namespace

const FormDesign& form1Design() {
    return kForm1;
}

Form1::Form1() : toolkit_(kForm1) {
    toolkit_.onClick(ControlId::Command1, [this] { Command1_Click(toolkit_); });
    toolkit_.onClick(ControlId::Option1, [this] { Option1_Click(toolkit_); });
    toolkit_.onClick(ControlId::Option2, [this] { Option2_Click(toolkit_); });
    toolkit_.onClick(ControlId::vol, [this] { vol_Click(toolkit_); });
}

}  // namespace kestrova::window
