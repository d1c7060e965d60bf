// What kestrova-form refuses a run for beyond the rating's own refusals: a
// run that cannot be given to a horse or put in order.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "form/run_date.hpp"
#include "i18n/translate.hpp"

namespace kestrova::form {

enum class FormRefusal { HorseMissing, DateMissing, DateAmbiguous, DateInvalid, AdjustedMissing, ConflictingRun };

struct FormRefusalText {
    FormRefusal refusal;
    std::string_view name;
    std::string_view japanese;
    std::string_view meaning;  // one line for --help, in English (a whole literal)
};

inline constexpr std::array<FormRefusalText, 6> kFormRefusalTexts{{
    {FormRefusal::HorseMissing, "horse-missing", "馬名なし", i18n::marked("no horse name or identifier")},
    {FormRefusal::DateMissing, "date-missing", "日付なし", i18n::marked("no date")},
    {FormRefusal::DateAmbiguous, "date-ambiguous", "日付あいまい",
     i18n::marked("a two-digit year (24/10/28), or the year not first")},
    {FormRefusal::DateInvalid, "date-invalid", "日付不正",
     i18n::marked("a date in no form the tool reads, or no such day")},
    {FormRefusal::AdjustedMissing, "adjusted-missing", "補正指数なし",
     i18n::marked("--adjusted: no track variant for the run's day, or no weight for --weight-base")},
    {FormRefusal::ConflictingRun, "conflicting-run", "同一走の矛盾",
     i18n::marked("records of one run (horse, date, venue, race) with different times: all refused")},
}};

constexpr const FormRefusalText& refusalText(FormRefusal r) noexcept {
    return kFormRefusalTexts[static_cast<std::size_t>(r)];
}

constexpr FormRefusal refusalOf(DateFault f) noexcept {
    switch (f) {
        case DateFault::Missing: return FormRefusal::DateMissing;
        case DateFault::Ambiguous: return FormRefusal::DateAmbiguous;
        case DateFault::Invalid: return FormRefusal::DateInvalid;
    }
    return FormRefusal::DateInvalid;
}

}  // namespace kestrova::form
