// What a second record of one run is (a run: its horse, date, venue and race
// number or race id, as run_key.hpp and horse_key.hpp make them): the same
// run read again with the same time, read once; or the same run with another
// time, which leaves neither time trusted, so every record of it is refused
// as conflicting-run and the run named. kestrova-form and kestrova-rate
// --variant tell a run's records apart by this one rule.
#pragma once

#include <string>
#include <string_view>

#include "lib/refusals/refusal_tally.hpp"

namespace kestrova::variant {

enum class RunFate {
    Taken,
    Duplicate,        // a run read before, with the same time: read once
    Conflict,         // a run read before with another time: both refused, the first taken back
    FurtherConflict,  // one more record of such a run: refused too
};

// A record of a run met before, whose index was before.
constexpr RunFate secondRecordFate(double before, double index) noexcept {
    return before == index ? RunFate::Duplicate : RunFate::Conflict;
}

// The refusals a fate gives: both records of a conflict, and any further one.
void countFate(RunFate fate, RefusalTally& refusals) noexcept;
constexpr unsigned refusedRecords(RunFate fate) noexcept {
    return fate == RunFate::Conflict ? 2 : fate == RunFate::FurtherConflict ? 1 : 0;
}

// The message that names a conflicting run, for its horse: "2024-10-28 東京
// 11: two times for one run; …", in the user's language.
std::string conflictMessage(std::string_view date, std::string_view venue, std::string_view race);

}  // namespace kestrova::variant
