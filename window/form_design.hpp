// The vocabulary a form is described in: controls with their places in
// twips, captions, fonts and colours, as plain data the toolkit builds from.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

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
    std::string_view name{};
    ControlKind kind = ControlKind::Label;
    std::string_view parent{};  // empty: the window's client area
    // Always in client-area coordinates, also for a control inside a frame.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view caption{};
    FontDesign font{};
    Alignment alignment = Alignment::Left;
    bool themed = false;  // false: keeps the platform's window colour
    Colour back{};        // used when themed
    int maxLength = 0;    // 0: no limit
    int tabIndex = 0;
    TabStop tabStop = TabStop::None;
    bool border = true;
    std::span<const std::string_view> items{};
    std::string_view accessibleName{};
    bool selected = false;       // option buttons
    bool defaultButton = false;  // push buttons
};

struct MenuDesign {
    std::string_view name{};
    std::string_view caption{};
    std::string_view itemName{};
    std::string_view itemCaption{};
};

struct FormDesign {
    std::string_view name{};
    std::string_view title{};
    int clientWidth = 0;   // twips
    int clientHeight = 0;  // twips
    FontDesign font{};
    Colour back{};
    MenuDesign menu{};
    std::span<const ControlDesign> controls{};
};

}  // namespace kestrova::window
