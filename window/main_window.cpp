/*
 * Builds the window from its design and ties each click to its command; the handlers capture this,
 * so the object must outlive its toolkit's events.
 */
#include "main_window.hpp"

#include "calculate_command.hpp"
#include "form1_design.hpp"
#include "surface_theme.hpp"

namespace kestrova::window {

Form1::Form1() : toolkit_(kForm1) {
    toolkit_.onClick(ControlId::Command1, [this] { Command1_Click(toolkit_); });
    toolkit_.onClick(ControlId::Option1, [this] { Option1_Click(toolkit_); });
    toolkit_.onClick(ControlId::Option2, [this] { Option2_Click(toolkit_); });
    toolkit_.onClick(ControlId::vol, [this] { vol_Click(toolkit_); });
}

}  // namespace kestrova::window
