// The texts of the window's message boxes: the error box of each refusal
// and the version box. The window, the page and the tests read them here.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "kestrova/speed_index.hpp"

namespace kestrova::window {

inline constexpr std::string_view kErrorTitle = "エラーだ！";
inline constexpr std::string_view kVersionTitle = "バージョン情報";

// One error box: the procedure that shows it and its one-line prompt.
struct ErrorMessage {
    std::string_view procedure;  // "coment1" … "coment4"
    std::string_view prompt;
};

inline constexpr std::array<ErrorMessage, 4> kErrorMessages{{
    {"coment1", "えっ！？それどこの開催地？"},
    {"coment2", "なんだぁ。その馬場状態は？"},
    {"coment3", "しっかりと距離の入力をおねがい！"},
    {"coment4", "そのタイムはおかしくない？"},
}};

// The box each refusal shows. A distance that is no number, or zero, is as
// useless as none; a time text that is no number is as wrong as one out of
// range.
constexpr std::size_t errorMessageIndex(CalcFailure failure) noexcept {
    switch (failure) {
        case CalcFailure::VenueMissing: return 0;
        case CalcFailure::GoingMissing: return 1;
        case CalcFailure::DistanceMissing:
        case CalcFailure::DistanceInvalid: return 2;
        case CalcFailure::TimeOutOfRange:
        case CalcFailure::TimeNotNumber: break;
    }
    return 3;
}

constexpr const ErrorMessage& errorMessageFor(CalcFailure failure) noexcept {
    return kErrorMessages[errorMessageIndex(failure)];
}

// Every refusal the engine gives, for tables that list the map whole.
inline constexpr std::array<CalcFailure, 6> kAllFailures{
    CalcFailure::VenueMissing,    CalcFailure::GoingMissing,   CalcFailure::DistanceMissing,
    CalcFailure::DistanceInvalid, CalcFailure::TimeOutOfRange, CalcFailure::TimeNotNumber,
};

// Four lines joined by CR LF, the second empty, no break after the last;
// the third names the release ("　Ver 1.0").
std::string versionPrompt();

}  // namespace kestrova::window
