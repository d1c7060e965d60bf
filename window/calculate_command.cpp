/*
 * Carries out the form's commands against the Toolkit interface, which supplies the control texts
 * and shows the results. A press of the calculate button reads the entry and the separator, runs
 * the engine once, and ends either in the result field or in one message box. No state is kept
 * between presses.
 */
#include "calculate_command.hpp"

#include <stdexcept>
#include <string>

#include "kestrova/speed_index.hpp"
#include "toolkit.hpp"

namespace kestrova::window {
namespace {

void showError(Toolkit& toolkit, std::string_view prompt) {
    toolkit.showMessage({.title = std::string(kErrorTitle), .prompt = std::string(prompt)});
}

// A locale whose separator the engine cannot use (none, or a digit) falls
// back to the full stop rather than failing the press.
DecimalSeparator separatorOf(const Toolkit& toolkit) {
    try {
        return DecimalSeparator(toolkit.decimalSeparator());
    } catch (const std::invalid_argument&) {
        return DecimalSeparator{};
    }
}

RaceEntry readEntry(const Toolkit& toolkit) {
    // Anything but a selected Option1 counts as dirt, so Option2 is never asked.
    return RaceEntry{
        .basyo = toolkit.comboText(ControlId::Combo1),
        .jyoutai = toolkit.comboText(ControlId::Combo2),
        .siba = toolkit.isSelected(ControlId::Option1) ? Surface::Turf : Surface::Dirt,
        .kyori = toolkit.text(ControlId::Text1),
        .fun = toolkit.text(ControlId::Text2),
        .byo = toolkit.text(ControlId::Text3),
        .ss = toolkit.text(ControlId::Text4),
    };
}

}  // namespace

void Command1_Click(Toolkit& toolkit) {
    // On a refusal Text5 is not touched and keeps what it showed before.
    const SpeedIndexResult result = calculateSpeedIndex(readEntry(toolkit), separatorOf(toolkit));
    if (result.hasIndex()) {
        toolkit.setText(ControlId::Text5, result.displayText());
        return;
    }
    // In the order of kErrorMessages.
    constexpr void (*kShow[])(Toolkit&) = {coment1_sub, coment2_sub, coment3_sub, coment4_sub};
    // Index 2, for example, calls coment3_sub, which shows kErrorMessages[2]; the table, the
    // functions and the messages must therefore be reordered together.
    kShow[errorMessageIndex(*result.failure())](toolkit);
}

void coment1_sub(Toolkit& toolkit) {
    showError(toolkit, kErrorMessages[0].prompt);
}

void coment2_sub(Toolkit& toolkit) {
    showError(toolkit, kErrorMessages[1].prompt);
}

void coment3_sub(Toolkit& toolkit) {
    showError(toolkit, kErrorMessages[2].prompt);
}

void coment4_sub(Toolkit& toolkit) {
    showError(toolkit, kErrorMessages[3].prompt);
}

void vol_Click(Toolkit& toolkit) {
    toolkit.showMessage({.title = std::string(kVersionTitle), .prompt = versionPrompt()});
}

}  // namespace kestrova::window
