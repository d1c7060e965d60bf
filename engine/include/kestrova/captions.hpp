// The captions the window shows over its inputs and its result. They are
// facts of the form's design, kept here so that the command-line tools,
// which accept them as column names, read the same texts.
#pragma once

#include <string_view>

namespace kestrova::captions {

inline constexpr std::string_view kVenue = "開催地";
inline constexpr std::string_view kGoing = "馬場状態";
inline constexpr std::string_view kSurface = "芝・ダート";
inline constexpr std::string_view kDistance = "距離";
inline constexpr std::string_view kTime = "タイム";
inline constexpr std::string_view kMinutes = "分";
inline constexpr std::string_view kSeconds = "秒";
inline constexpr std::string_view kTenths = "1/100";
inline constexpr std::string_view kCalculate = "押す";
inline constexpr std::string_view kIndex = "スピード指数＝";
// The result box's accessible name: the caption beside it without its sign.
inline constexpr std::string_view kIndexName = "スピード指数";

}  // namespace kestrova::captions
