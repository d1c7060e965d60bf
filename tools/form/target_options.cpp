/*
 * Checks the option texts of --format target and turns them into the typed style, defaults and
 * output directory that the writer works from. The options are read in a fixed order, and the
 * first bad one throws cli::UsageError, so a command line with several faults reports one of them.
 */
#include "form/target_options.hpp"

#include "common/ascii_case.hpp"
#include "i18n/translate.hpp"
#include "lib/cli/usage_error.hpp"
#include "lib/text/field_text.hpp"

namespace kestrova::form {
namespace {

bool named(std::string_view text, std::string_view lower) {
    return tools::equalsIgnoringAsciiCase(text, lower);
}

TargetLayout layoutOf(const std::string& text) {
    // An empty text means the option was not given, which makes horse the default; names match in
    // either case, so "Horse" and "HORSE" work too.
    if (text.empty() || named(text, "horse")) return TargetLayout::Horse;
    if (named(text, "race")) return TargetLayout::Race;
    throw cli::UsageError(i18n::message("--layout: \"{1}\" is no layout; give horse or race", {text}));
}

RaceIdForm raceIdFormOf(const std::string& text) {
    if (text.empty() || named(text, "new")) return RaceIdForm::New;
    if (named(text, "old")) return RaceIdForm::Old;
    if (named(text, "date")) return RaceIdForm::Date;
    throw cli::UsageError(i18n::message("--race-id: \"{1}\" is no race-ID form; give new, old or date", {text}));
}

}  // namespace

TargetOptions targetOptionsOf(const TargetCommandLine& c) {
    TargetOptions o;
    o.style.layout = layoutOf(c.layout);
    o.style.form = raceIdFormOf(c.raceId);
    o.style.withRank = c.withRank;
    o.outputDir = c.outputDir;
    // An absent --date leaves the default unset, so that a card without a date can still be told
    // it lacks one.
    if (!c.date.empty()) {
        const text::DateReading d = text::readDate(c.date);
        if (const text::RunDate* date = std::get_if<text::RunDate>(&d)) {
            o.defaults.date = *date;
        } else {
            throw cli::UsageError(
                i18n::message("--date: \"{1}\" is no date; give it as 2024/10/28, 2024-10-28 or 20241028", {c.date}));
        }
    }
    if (!c.venue.empty()) {
        o.defaults.venue = names::readMeeting(text::trimBlanks(c.venue));
        // A text that yields counters but no venue is refused as well. The counters of an accepted
        // one, such as 5 and 4 in 5回東京4日, stay inside defaults.venue, apart from the three options
        // below.
        if (!o.defaults.venue.venue)
            throw cli::UsageError(
                i18n::message("--venue: \"{1}\" is no JRA venue; give one as 東京, Tokyo or 5回東京4日", {c.venue}));
    }
    o.defaults.meeting = c.kai;
    o.defaults.day = c.nichi;
    o.defaults.race = c.race;
    return o;
}

}  // namespace kestrova::form
