// The names of the form and of everything on it, as a type: a mistyped
// control is a compile error, not a lookup that fails at run time.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kestrova::window {

enum class ControlId {
    Form1,  // the window itself; as a colour target, its client area
    Frame1,
    Combo1,
    Frame2,
    Combo2,
    Frame3,
    Option1,
    Option2,
    Frame4,
    Text1,
    Frame5,
    Label1,
    Label2,
    Label3,
    Text2,
    Text3,
    Text4,
    Command1,
    Label6,
    Text5,
    vol,  // the one item of the help menu
};

inline constexpr std::size_t kControlIdCount = static_cast<std::size_t>(ControlId::vol) + 1;

// The names the form design gives them, also the toolkits' object names.
inline constexpr std::array<std::string_view, kControlIdCount> kControlNames{
    "Form1",  "Frame1", "Combo1", "Frame2", "Combo2", "Frame3", "Option1",  "Option2", "Frame4", "Text1", "Frame5",
    "Label1", "Label2", "Label3", "Text2",  "Text3",  "Text4",  "Command1", "Label6",  "Text5",  "vol",
};

constexpr std::size_t indexOf(ControlId id) noexcept {
    return static_cast<std::size_t>(id);
}

constexpr std::string_view controlName(ControlId id) noexcept {
    return kControlNames[indexOf(id)];
}

}  // namespace kestrova::window
