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

constexpr Colour kTurf = kTurfTheme.surface;

using K = ControlKind;
using A = Alignment;
using T = TabStop;

// Command1 and Text5 stay out of the Tab order: Enter reaches the button
// as the default, and the result box is never needed for input.
constexpr ControlDesign kControls[] = {
    // clang-format off
    {.name = "Frame1",   .kind = K::Frame,        .left = 120,  .top = 120,  .width = 1455, .height = 735, .caption = captions::kVenue,     .font = kWindowFont, .themed = true, .back = kTurf, .tabIndex = 8},
    {.name = "Combo1",   .kind = K::ComboBox,     .left = 240,  .top = 360,  .width = 1215, .height = 300, .font = kWindowFont, .tabIndex = 0,  .tabStop = T::Tab, .items = kVenueTexts, .accessibleName = captions::kVenue},
    {.name = "Frame2",   .kind = K::Frame,        .left = 120,  .top = 1080, .width = 1455, .height = 735, .caption = captions::kGoing,   .font = kWindowFont, .themed = true, .back = kTurf, .tabIndex = 9},
    {.name = "Combo2",   .kind = K::ComboBox,     .left = 240,  .top = 1320, .width = 1215, .height = 300, .font = kWindowFont, .tabIndex = 1,  .tabStop = T::Tab, .items = kGoingTexts, .accessibleName = captions::kGoing},
    {.name = "Frame3",   .kind = K::Frame,        .left = 1680, .top = 120,  .width = 1095, .height = 975, .caption = captions::kSurface, .font = kPGothic, .themed = true, .back = kTurf, .tabIndex = 10},
    {.name = "Option1",  .kind = K::OptionButton, .left = 1800, .top = 360,  .width = 735,  .height = 180, .caption = surfaceText(Surface::Turf),       .font = kWindowFont, .themed = true, .back = kTurf, .tabIndex = 2, .tabStop = T::Tab, .accessibleName = surfaceText(Surface::Turf), .selected = true},
    {.name = "Option2",  .kind = K::OptionButton, .left = 1800, .top = 720,  .width = 855,  .height = 255, .caption = surfaceText(Surface::Dirt),   .font = kPGothic, .themed = true, .back = kTurf, .tabIndex = 3, .tabStop = T::Tab, .accessibleName = surfaceText(Surface::Dirt)},
    {.name = "Frame4",   .kind = K::Frame,        .left = 1680, .top = 1200, .width = 1095, .height = 615, .caption = captions::kDistance,       .font = kWindowFont, .themed = true, .back = kTurf, .tabIndex = 11},
    {.name = "Text1",    .kind = K::TextBox,      .left = 1800, .top = 1440, .width = 855,  .height = 270, .font = kWindowFont, .alignment = A::Centre, .maxLength = 4, .tabIndex = 4, .tabStop = T::Tab, .accessibleName = captions::kDistance},
    {.name = "Frame5",   .kind = K::Frame,        .left = 2880, .top = 120,  .width = 1935, .height = 975, .caption = captions::kTime,     .font = kPGothic, .themed = true, .back = kTurf, .tabIndex = 12},
    {.name = "Label1",   .kind = K::Label,        .parent = "Frame5", .left = 3000, .top = 360, .width = 495, .height = 255, .caption = captions::kMinutes,    .font = kPGothic, .alignment = A::Centre, .themed = true, .back = kTurf, .tabIndex = 13},
    {.name = "Label2",   .kind = K::Label,        .parent = "Frame5", .left = 3600, .top = 360, .width = 495, .height = 255, .caption = captions::kSeconds,    .font = kPGothic, .alignment = A::Centre, .themed = true, .back = kTurf, .tabIndex = 14},
    {.name = "Label3",   .kind = K::Label,        .parent = "Frame5", .left = 4200, .top = 360, .width = 495, .height = 255, .caption = captions::kTenths, .font = kPGothic, .alignment = A::Left,   .themed = true, .back = kTurf, .tabIndex = 15},
    {.name = "Text2",    .kind = K::TextBox,      .left = 3000, .top = 600,  .width = 495,  .height = 375, .font = kTimeBox, .alignment = A::Centre, .maxLength = 1, .tabIndex = 5, .tabStop = T::Tab, .accessibleName = captions::kMinutes},
    {.name = "Text3",    .kind = K::TextBox,      .left = 3600, .top = 600,  .width = 495,  .height = 375, .font = kTimeBox, .alignment = A::Centre, .maxLength = 2, .tabIndex = 6, .tabStop = T::Tab, .accessibleName = captions::kSeconds},
    {.name = "Text4",    .kind = K::TextBox,      .left = 4200, .top = 600,  .width = 495,  .height = 375, .font = kTimeBox, .alignment = A::Centre, .maxLength = 1, .tabIndex = 7, .tabStop = T::Tab, .accessibleName = captions::kTenths},
    {.name = "Command1", .kind = K::PushButton,   .left = 4920, .top = 600,  .width = 735,  .height = 495, .caption = captions::kCalculate,       .font = kWindowFont, .alignment = A::Centre, .themed = true, .back = kTurfTheme.button, .tabIndex = 16, .tabStop = T::Click, .defaultButton = true},
    {.name = "Label6",   .kind = K::Label,        .left = 2880, .top = 1440, .width = 1335, .height = 255, .caption = captions::kIndex, .font = kWindowFont, .themed = true, .back = kTurf, .tabIndex = 18},
    {.name = "Text5",    .kind = K::TextBox,      .left = 4200, .top = 1320, .width = 975,  .height = 375, .font = kResultBox, .alignment = A::Centre, .tabIndex = 17, .tabStop = T::Click, .border = false, .accessibleName = captions::kIndexName},
    // clang-format on
};

constexpr FormDesign kForm1{
    .name = "Form1",
    .title = "Kestrova",
    .clientWidth = 5775,
    .clientHeight = 1890,
    .font = kGothic,
    .back = kTurf,
    .menu = {.name = "help", .caption = "ヘルプ", .itemName = "vol", .itemCaption = "バージョン情報"},
    .controls = kControls,
};

}  // namespace

const FormDesign& form1Design() {
    return kForm1;
}

Form1::Form1() : toolkit_(kForm1) {
    toolkit_.onClick("Command1", [this] { Command1_Click(toolkit_); });
    toolkit_.onClick("Option1", [this] { Option1_Click(toolkit_); });
    toolkit_.onClick("Option2", [this] { Option2_Click(toolkit_); });
    toolkit_.onClick("vol", [this] { vol_Click(toolkit_); });
}

}  // namespace kestrova::window
