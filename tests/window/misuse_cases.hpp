// Calls through the toolkit door that name a control that is not there or
// is of another kind: each toolkit must refuse them alike, as data that the
// Qt and the Win32 window tests both run.
#pragma once

#include <stdexcept>

#include "toolkit.hpp"

namespace kestrova::window::test {

enum class Refusal { NoSuchControl, OtherKind };

struct MisuseCase {
    const char* name;
    void (*call)(Toolkit&);
    Refusal refusal;
};

inline constexpr MisuseCase kMisuses[] = {
    {"whether_the_push_button_is_selected", [](Toolkit& t) { (void)t.isSelected(ControlId::Command1); },
     Refusal::OtherKind},
    {"the_text_of_a_combo_box_as_a_text_box", [](Toolkit& t) { (void)t.text(ControlId::Combo1); }, Refusal::OtherKind},
    {"the_field_of_a_text_box_as_a_combo_box", [](Toolkit& t) { (void)t.comboText(ControlId::Text1); },
     Refusal::OtherKind},
    {"setting_the_text_of_a_label", [](Toolkit& t) { t.setText(ControlId::Label6, "x"); }, Refusal::OtherKind},
    {"a_click_handler_on_a_text_box", [](Toolkit& t) { t.onClick(ControlId::Text1, [] {}); }, Refusal::OtherKind},
    {"the_text_of_the_menu_item", [](Toolkit& t) { (void)t.text(ControlId::vol); }, Refusal::NoSuchControl},
    {"whether_the_window_is_selected", [](Toolkit& t) { (void)t.isSelected(ControlId::Form1); },
     Refusal::NoSuchControl},
};

// Which of the two the call threw, or nothing.
inline const char* refusalOf(const MisuseCase& c, Toolkit& toolkit) {
    try {
        c.call(toolkit);
    } catch (const std::out_of_range&) {
        return "no such control";
    } catch (const std::invalid_argument&) {
        return "other kind";
    }
    return "accepted";
}

inline const char* describe(Refusal r) {
    return r == Refusal::NoSuchControl ? "no such control" : "other kind";
}

}  // namespace kestrova::window::test
