// The one table of refusals: the tally gives them in the order a run is
// tested, a record that cannot be trusted first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.hpp"
#include "lib/refusals/refusal_tally.hpp"

namespace kestrova {
namespace {

// counted is the order in which refusals are fed in, lines the order expected out; the rows make
// the two differ on purpose.
struct TallyCase {
    const char* name;
    std::vector<Refusal> counted;
    std::vector<std::string> lines;
};

// Every row gets a fresh tally, so counts cannot leak from one row to the next.
class Tallies : public ::testing::TestWithParam<TallyCase> {};

// The total counts repeats, whereas the lines merge them, so the total is held against the number
// of refusals fed in.
TEST_P(Tallies, list_each_refusal_met_in_the_order_a_run_is_tested) {
    RefusalTally tally;
    for (const Refusal r : GetParam().counted) tally.count(r);
    EXPECT_EQ(tally.lines(true), GetParam().lines);
    EXPECT_EQ(tally.total(), GetParam().counted.size());
}

// In the second row six refusals give five lines, because DateMissing comes twice and is shown as
// 2. WrongFieldCount is counted fifth yet listed first. With nothing counted there are no lines at
// all, not lines of 0.
INSTANTIATE_TEST_SUITE_P(
    Counts, Tallies,
    ::testing::Values(TallyCase{"none", {}, {}},
                      TallyCase{"an_unread_record_before_the_forms_and_the_ratings",
                                {Refusal::VenueUnknown, Refusal::DateMissing, Refusal::MalformedRecord, Refusal::NotRun,
                                 Refusal::WrongFieldCount, Refusal::DateMissing},
                                {"refused as wrong-field-count: 1", "refused as malformed-record: 1",
                                 "refused as date-missing: 2", "refused as not-run: 1", "refused as venue-unknown: 1"}},
                      TallyCase{"the_forms_own_in_the_tables_order",
                                {Refusal::AdjustedMissing, Refusal::HorseMissing, Refusal::DateInvalid},
                                {"refused as horse-missing: 1", "refused as date-invalid: 1",
                                 "refused as adjusted-missing: 1"}}),
    testing_support::CaseName{});

// refusalName is called on the refusal and on the engine's failure, and both must give the same
// name.
TEST(RefusalTable, maps_every_engine_failure_to_the_engines_own_name) {
    // The failures are listed by hand, so a new one is checked here only once it is added.
    for (const CalcFailure f :
         {CalcFailure::VenueMissing, CalcFailure::GoingMissing, CalcFailure::DistanceMissing,
          CalcFailure::TimeOutOfRange, CalcFailure::TimeNotNumber, CalcFailure::DistanceInvalid}) {
        EXPECT_EQ(refusalName(refusalOf(f)), refusalName(f));
        EXPECT_TRUE(ratingGives(refusalOf(f)));
    }
}

}  // namespace
}  // namespace kestrova
