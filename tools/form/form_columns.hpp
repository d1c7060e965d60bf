// The columns kestrova-form writes, with their English and Japanese
// captions: the one list the output, --help and the tests read.
#pragma once

#include <array>
#include <string_view>

namespace kestrova::form {

struct OutputColumn {
    std::string_view english;
    std::string_view japanese;
    bool number;  // right-aligned in a text table
};

// In the order of kFormColumns.
enum class FormColumn { Horse, Runs, Rated, Last, LastDate, LastCourse, Best, BestDate, Mean3, Trend, Indices };

inline constexpr std::array<OutputColumn, 11> kFormColumns{{
    {"horse", "馬名", false},
    {"runs", "出走数", true},
    {"rated", "指数数", true},
    {"last", "前走指数", true},
    {"last-date", "前走日", false},
    {"last-course", "前走コース", false},
    {"best", "最高指数", true},
    {"best-date", "最高指数日", false},
    {"mean3", "近3走平均", true},
    {"trend", "傾向", true},
    {"indices", "指数推移", false},
}};

// After the horse's when the inputs identify horses.
inline constexpr OutputColumn kHorseIdColumn{"horse-id", "血統登録番号", false};

// After those when a field is given, and then how each horse was found.
inline constexpr std::array<OutputColumn, 2> kFieldColumns{{
    {"rank", "順位", true},
    {"mark", "印", false},
}};
inline constexpr OutputColumn kNoteColumn{"note", "備考", false};

}  // namespace kestrova::form
