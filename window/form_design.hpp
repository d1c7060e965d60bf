// The vocabulary a form is described in: controls with their places in
// twips, captions, fonts and colours, as plain data the toolkit builds from.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "control_id.hpp"

namespace kestrova::window {

// 1/1440 inch; the design was drawn at 96 dpi, where 15 twips make a pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int pixelsFromTwips(int twips) noexcept {
    return twips / kTwipsPerPixel;
}

// A colour as the platform value 0x00BBGGRR the design is written in.
struct Colour {
    std::uint32_t bgr = 0;

    constexpr int red() const noexcept { return static_cast<int>(bgr & 0xFFu); }
    constexpr int green() const noexcept { return static_cast<int>((bgr >> 8) & 0xFFu); }
    constexpr int blue() const noexcept { return static_cast<int>((bgr >> 16) & 0xFFu); }
    friend constexpr bool operator==(Colour, Colour) = default;
};

constexpr Colour rgb(int r, int g, int b) noexcept {
    return Colour{static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
                  (static_cast<std::uint32_t>(b) << 16)};
}

// A pair of colours the window is themed in: the surface colour for the
// window and its themed controls, the button colour for Command1's face.
enum class ThemeColour { Surface, Button };

struct SurfaceTheme {
    Colour surface;
    Colour button;

    constexpr Colour colourFor(ThemeColour which) const noexcept {
        return which == ThemeColour::Button ? button : surface;
    }
};

// A control that takes a theme's colour; the controls that are no target
// keep the platform's window colour.
struct ThemeTarget {
    ControlId control;
    ThemeColour colour;
};

// An empty family means "the window's font".
struct FontDesign {
    std::string_view family{};
    double pointSize = 0.0;
};

enum class ControlKind { Frame, ComboBox, OptionButton, TextBox, Label, PushButton };

enum class Alignment { Left, Centre };

// How a control joins the Tab order.
enum class TabStop {
    None,   // never takes the focus (frames, labels)
    Tab,    // reached by Tab and by the mouse
    Click,  // reached by the mouse only
};

struct ControlDesign {
    ControlId id = ControlId::Form1;
    ControlKind kind = ControlKind::Label;
    ControlId parent = ControlId::Form1;  // Form1: the window's client area
    // Always in client-area coordinates, also for a control inside a frame.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view caption{};
    FontDesign font{};
    Alignment alignment = Alignment::Left;
    int maxLength = 0;  // 0: no limit
    int tabIndex = 0;
    TabStop tabStop = TabStop::None;
    bool border = true;
    std::span<const std::string_view> items{};
    std::string_view accessibleName{};
    bool selected = false;               // option buttons
    ControlId group = ControlId::Form1;  // option buttons: the frame whose buttons exclude each other
    bool defaultButton = false;          // push buttons
};

struct MenuDesign {
    std::string_view name{};
    std::string_view caption{};
    ControlId item = ControlId::vol;
    std::string_view itemCaption{};
};

struct FormDesign {
    std::string_view title{};
    int clientWidth = 0;   // twips
    int clientHeight = 0;  // twips
    FontDesign font{};
    MenuDesign menu{};
    std::span<const ControlDesign> controls{};
    // The themed controls, the form among them, and the colours they open in.
    std::span<const ThemeTarget> themeTargets{};
    SurfaceTheme startTheme{};
};

// The colour a target opens in, or nothing for a control that is no target.
constexpr const ThemeTarget* themeTargetOf(const FormDesign& design, ControlId id) noexcept {
    for (const ThemeTarget& t : design.themeTargets)
        if (t.control == id) return &t;
    return nullptr;
}

}  // namespace kestrova::window
