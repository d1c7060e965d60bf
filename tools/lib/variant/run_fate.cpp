/*
 * Counts a fate's refusals one at a time, two for a Conflict and none for a Duplicate, and words
 * the message that names the run.
 */
#include "lib/variant/run_fate.hpp"

#include "i18n/translate.hpp"

namespace kestrova::variant {

void countFate(RunFate fate, RefusalTally& refusals) noexcept {
    for (unsigned i = refusedRecords(fate); i > 0; --i) refusals.count(Refusal::ConflictingRun);
}

std::string conflictMessage(std::string_view date, std::string_view venue, std::string_view race) {
    return i18n::message("{1} {2} {3}: two times for one run; both refused as conflicting-run", {date, venue, race});
}

}  // namespace kestrova::variant
