// Form1 as designed: the window, every control with its place in twips
// (client-area coordinates), caption, font, list, length and tab index, the
// menu, and the colours it opens in. Moving a control is one row here; the
// toolkits, the page and their tests all follow.
#pragma once

#include "form_design.hpp"
#include "kestrova/captions.hpp"
#include "kestrova/race_keys.hpp"
#include "themes.hpp"

namespace kestrova::window::design {

// The form's own font: the Qt toolkit sets it on the client area, and a control whose row names no
// family inherits it from there. The family name is written in full-width characters and has to
// stay identical to the name that installFontSubstitutions registers, or Linux loses the
// substitute chosen for it.
inline constexpr FontDesign kGothic{"ＭＳ ゴシック", 9};
// The proportional face, with a substitution entry of its own. The three labels above the time
// boxes use it at 495 twips, 495 / 15 = 33 pixels, so a larger size here can push a caption past
// its width. The Qt toolkit then tightens the letter spacing, but for labels only; a frame or
// option button caption gets no such fitting.
inline constexpr FontDesign kPGothic{"ＭＳ Ｐゴシック", 9};
// The fraction counts: the size is held as a double and reaches Qt through setPointSizeF. At 96
// dpi, 9.75 points make 9.75 * 96 / 72 = 13 pixels, against 12 for the 9-point fonts.
inline constexpr FontDesign kTimeBox{"ＭＳ ゴシック", 9.75};
// At 96 dpi 12 points make 16 pixels, which has to fit Text5's height of 375 / 15 = 25 pixels.
inline constexpr FontDesign kResultBox{"ＭＳ ゴシック", 12};
// Both fields keep their defaults, an empty family and size 0. The Qt toolkit tests the family
// alone and then skips setFont, so the zero size is never applied, and setting a size here without
// a family would change nothing.
inline constexpr FontDesign kWindowFont{};

// Command1 and Text5 stay out of the Tab order: Enter reaches the button
// as the default, and the result box is never needed for input.
inline constexpr ControlDesign kForm1Controls[] = {
    // clang-format off
    {.id = ControlId::Frame1,   .kind = ControlKind::Frame,        .left = 120,  .top = 120,  .width = 1455, .height = 735, .caption = captions::kVenue,     .font = kWindowFont, .tabIndex = 8},
    {.id = ControlId::Combo1,   .kind = ControlKind::ComboBox,     .left = 240,  .top = 360,  .width = 1215, .height = 300, .font = kWindowFont, .tabIndex = 0,  .tabStop = TabStop::Tab, .items = kVenueTexts, .accessibleName = captions::kVenue},
    {.id = ControlId::Frame2,   .kind = ControlKind::Frame,        .left = 120,  .top = 1080, .width = 1455, .height = 735, .caption = captions::kGoing,   .font = kWindowFont, .tabIndex = 9},
    {.id = ControlId::Combo2,   .kind = ControlKind::ComboBox,     .left = 240,  .top = 1320, .width = 1215, .height = 300, .font = kWindowFont, .tabIndex = 1,  .tabStop = TabStop::Tab, .items = kGoingTexts, .accessibleName = captions::kGoing},
    {.id = ControlId::Frame3,   .kind = ControlKind::Frame,        .left = 1680, .top = 120,  .width = 1095, .height = 975, .caption = captions::kSurface, .font = kPGothic, .tabIndex = 10},
    {.id = ControlId::Option1,  .kind = ControlKind::OptionButton, .left = 1800, .top = 360,  .width = 735,  .height = 180, .caption = surfaceText(Surface::Turf),       .font = kWindowFont, .tabIndex = 2, .tabStop = TabStop::Tab, .accessibleName = surfaceText(Surface::Turf), .selected = true, .group = ControlId::Frame3},
    {.id = ControlId::Option2,  .kind = ControlKind::OptionButton, .left = 1800, .top = 720,  .width = 855,  .height = 255, .caption = surfaceText(Surface::Dirt),   .font = kPGothic, .tabIndex = 3, .tabStop = TabStop::Tab, .accessibleName = surfaceText(Surface::Dirt), .group = ControlId::Frame3},
    {.id = ControlId::Frame4,   .kind = ControlKind::Frame,        .left = 1680, .top = 1200, .width = 1095, .height = 615, .caption = captions::kDistance,       .font = kWindowFont, .tabIndex = 11},
    {.id = ControlId::Text1,    .kind = ControlKind::TextBox,      .left = 1800, .top = 1440, .width = 855,  .height = 270, .font = kWindowFont, .alignment = Alignment::Centre, .maxLength = 4, .tabIndex = 4, .tabStop = TabStop::Tab, .accessibleName = captions::kDistance},
    {.id = ControlId::Frame5,   .kind = ControlKind::Frame,        .left = 2880, .top = 120,  .width = 1935, .height = 975, .caption = captions::kTime,     .font = kPGothic, .tabIndex = 12},
    {.id = ControlId::Label1,   .kind = ControlKind::Label,        .parent = ControlId::Frame5, .left = 3000, .top = 360, .width = 495, .height = 255, .caption = captions::kMinutes,    .font = kPGothic, .alignment = Alignment::Centre, .tabIndex = 13},
    {.id = ControlId::Label2,   .kind = ControlKind::Label,        .parent = ControlId::Frame5, .left = 3600, .top = 360, .width = 495, .height = 255, .caption = captions::kSeconds,    .font = kPGothic, .alignment = Alignment::Centre, .tabIndex = 14},
    {.id = ControlId::Label3,   .kind = ControlKind::Label,        .parent = ControlId::Frame5, .left = 4200, .top = 360, .width = 495, .height = 255, .caption = captions::kTenths, .font = kPGothic, .alignment = Alignment::Left,   .tabIndex = 15},
    {.id = ControlId::Text2,    .kind = ControlKind::TextBox,      .left = 3000, .top = 600,  .width = 495,  .height = 375, .font = kTimeBox, .alignment = Alignment::Centre, .maxLength = 1, .tabIndex = 5, .tabStop = TabStop::Tab, .accessibleName = captions::kMinutes},
    {.id = ControlId::Text3,    .kind = ControlKind::TextBox,      .left = 3600, .top = 600,  .width = 495,  .height = 375, .font = kTimeBox, .alignment = Alignment::Centre, .maxLength = 2, .tabIndex = 6, .tabStop = TabStop::Tab, .accessibleName = captions::kSeconds},
    {.id = ControlId::Text4,    .kind = ControlKind::TextBox,      .left = 4200, .top = 600,  .width = 495,  .height = 375, .font = kTimeBox, .alignment = Alignment::Centre, .maxLength = 1, .tabIndex = 7, .tabStop = TabStop::Tab, .accessibleName = captions::kTenths},
    {.id = ControlId::Command1, .kind = ControlKind::PushButton,   .left = 4920, .top = 600,  .width = 735,  .height = 495, .caption = captions::kCalculate,       .font = kWindowFont, .alignment = Alignment::Centre, .tabIndex = 16, .tabStop = TabStop::Click, .defaultButton = true},
    {.id = ControlId::Label6,   .kind = ControlKind::Label,        .left = 2880, .top = 1440, .width = 1335, .height = 255, .caption = captions::kIndex, .font = kWindowFont, .tabIndex = 18},
    {.id = ControlId::Text5,    .kind = ControlKind::TextBox,      .left = 4200, .top = 1320, .width = 975,  .height = 375, .font = kResultBox, .alignment = Alignment::Centre, .tabIndex = 17, .tabStop = TabStop::Click, .border = false, .accessibleName = captions::kIndexName},
    // clang-format on
};

// FormPlan keeps a pointer to this object, and the controls member is a span over the array above,
// so both need the static storage they have here. The client size leaves out the menu bar, which
// Qt's layout adds on top: 5775 / 15 = 385 by 1890 / 15 = 126 pixels. The controls have to stay
// inside it; the rightmost edge is Command1's, 4920 + 735 = 5655, and the lowest is that of Frame2
// and Frame4, 1815. The menu item is named by id only and has no row in the array.
inline constexpr FormDesign kForm1{
    .title = "Kestrova",
    .clientWidth = 5775,
    .clientHeight = 1890,
    .font = kGothic,
    .menu = {.name = "help", .caption = "ヘルプ", .item = ControlId::vol, .itemCaption = "バージョン情報"},
    .controls = kForm1Controls,
    .themeTargets = kThemeTargets,
    .startTheme = kTurfTheme,
};

}  // namespace kestrova::window::design

namespace kestrova::window {

using design::kForm1;

}  // namespace kestrova::window
