#include "calculate_command.hpp"

#include <stdexcept>
#include <string>

#include "kestrova/speed_index.hpp"
#include "kestrova/version.hpp"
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
    return RaceEntry{
        .basyo = toolkit.comboText("Combo1"),
        .jyoutai = toolkit.comboText("Combo2"),
        .siba = toolkit.isSelected("Option1") ? Surface::Turf : Surface::Dirt,
        .kyori = toolkit.text("Text1"),
        .fun = toolkit.text("Text2"),
        .byo = toolkit.text("Text3"),
        .ss = toolkit.text("Text4"),
    };
}

}  // namespace

void Command1_Click(Toolkit& toolkit) {
    const SpeedIndexResult result = calculateSpeedIndex(readEntry(toolkit), separatorOf(toolkit));
    if (result.hasIndex()) {
        toolkit.setText("Text5", result.displayText());
        return;
    }
    switch (*result.failure()) {
        case CalcFailure::VenueMissing: coment1_sub(toolkit); break;
        case CalcFailure::GoingMissing: coment2_sub(toolkit); break;
        // A distance that is no number, or zero, is as useless as none.
        case CalcFailure::DistanceMissing:
        case CalcFailure::DistanceInvalid: coment3_sub(toolkit); break;
        case CalcFailure::TimeOutOfRange:
        case CalcFailure::TimeNotNumber: coment4_sub(toolkit); break;
    }
}

void coment1_sub(Toolkit& toolkit) {
    showError(toolkit, "えっ！？それどこの開催地？");
}

void coment2_sub(Toolkit& toolkit) {
    showError(toolkit, "なんだぁ。その馬場状態は？");
}

void coment3_sub(Toolkit& toolkit) {
    showError(toolkit, "しっかりと距離の入力をおねがい！");
}

void coment4_sub(Toolkit& toolkit) {
    showError(toolkit, "そのタイムはおかしくない？");
}

std::string versionPrompt() {
    return "Kestrova　スピード指数計算\r\n\r\n　Ver " + std::string(kRelease) + "\r\n  Freeware";
}

void vol_Click(Toolkit& toolkit) {
    toolkit.showMessage({.title = std::string(kVersionTitle), .prompt = versionPrompt()});
}

}  // namespace kestrova::window
