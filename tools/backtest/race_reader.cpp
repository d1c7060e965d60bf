/*
 * Turns result records into entries of the walk's days and starters of their races. readRecords
 * finds the columns of one input and hands its records to take, which asks the walk for the day,
 * adds the run there and then tries to place it in a race. A run that cannot be placed still stays
 * among the day's entries. Reading stops as soon as the walk reports dates out of order.
 */
#include "backtest/race_reader.hpp"

#include <algorithm>

#include "form/race_course.hpp"
#include "lib/text/field_text.hpp"
#include "lib/text/race_fields.hpp"
#include "lib/text/text_forms.hpp"
#include "lib/variant/keys.hpp"
#include "lib/variant/run_key.hpp"

namespace kestrova::backtest {
std::vector<std::string> RaceReader::leftOutLines(bool english) const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < leftOut_.size(); ++i) {
        // The counts and kLeftOutTexts share the order of LeftOut; a reason that was not met gets
        // no line.
        if (leftOut_[i] == 0) continue;
        const LeftOutText& t = kLeftOutTexts[i];
        out.push_back(i18n::message("left out of the races as {1}: {2}",
                                    {english ? t.name : t.japanese, std::to_string(leftOut_[i])}));
    }
    return out;
}

void RaceReader::readRecords(rate::RatedInput& input, const std::string& label) {
    if (walk_.outOfOrder()) return;
    const rate::ColumnPositions rating = input.columns();
    // An unusable input gets an empty check, so no missing race columns are reported for it.
    const RaceColumnsCheck race = input.usable()
                                      ? locateRaceColumns(input.header(), rating.find(rate::Column::Finish).has_value())
                                      : RaceColumnsCheck{};
    const std::optional<form::HorseColumns> horses = horseColumnsOf(input, label, race.problems);
    if (!horses) return;
    const variant::RunKeyColumns runAt = variant::locateRunKeyColumns(input.header());
    for (rate::RatedLine line; input.next(line);) {
        if (line.kind != table::LineKind::Record) continue;
        take(line, input, *horses, race.columns, runAt);
        if (walk_.outOfOrder()) return;  // read again, holding every day
    }
}

void RaceReader::take(const rate::RatedLine& line, const rate::RatedInput& input, const form::HorseColumns& horses,
                      const RaceColumns& race, const variant::RunKeyColumns& runAt) {
    // The number is taken before any return, so refused records use one too and the order keeps
    // rising from file to file.
    const std::uint64_t order = order_++;
    const form::RunReading run = form::readRun(line, horses, variant_, nameKey_);
    const rate::ColumnPositions& rating = input.columns();
    const std::span<const std::string_view> fields = line.fields;
    if (run.refusal)
        countRefusal(run, input, text::fieldAt(fields, rating.find(rate::Column::Venue)),
                     variant::raceTextOf(fields, runAt), runAt.raceId.has_value());
    // A refusal alone does not end the record: a refused run whose horse and date are known goes
    // on.
    if (!run.known) return;
    Day* day = walk_.dayFor(run.date);
    if (day == nullptr) return;

    DayEntry e;
    // The name is kept as offset and length, since appending may move the text: after 10 bytes, a
    // name of 4 has keyAt 10 and keyLength 4.
    e.keyAt = static_cast<std::uint32_t>(day->texts.size());
    e.keyLength = static_cast<std::uint32_t>(run.horse.size());
    day->texts.append(run.horse);
    e.hash = form::FormBook::hashOf(run.horse);
    e.order = order;
    e.byId = run.byId;
    e.runKey = variant::runKeyOf(run.date, text::fieldAt(fields, rating.find(rate::Column::Venue)),
                                 variant::raceTextOf(fields, runAt), runAt.raceId.has_value());
    e.rated = run.rated();
    e.index = run.index;
    e.adjusted = run.adjusted;
    if (e.rated && walk_.needsCourse()) e.course = form::raceCourseOf(line.rating);
    e.starter.place = readStarterPlace(text::fieldAt(fields, rating.find(rate::Column::Finish)));
    e.starter.odds = readOdds(text::fieldAt(fields, race.find(RaceColumn::Odds)));
    e.starter.popularity = readPopularity(text::fieldAt(fields, race.find(RaceColumn::Popularity)));
    const auto index = static_cast<std::uint32_t>(day->entries.size());
    // Added before the checks on placing and race, which may return early, so those records still
    // count as runs.
    day->entries.push_back(e);

    // A horse that did not start is no starter and is not counted as left out either.
    if (e.starter.place.kind == StarterPlace::NotStarted) return;
    if (e.starter.place.kind == StarterPlace::Unread) {
        ++leftOut_[static_cast<std::size_t>(LeftOut::PlacingUnread)];
        return;
    }
    // The race: its id, or the venue and number on this day.
    const std::string_view venue = text::fieldAt(fields, rating.find(rate::Column::Venue));
    key_.clear();
    // When the header has a race id column, a blank id leaves the record out, even if a race
    // number is given.
    if (race.find(RaceColumn::RaceId)) {
        const std::string_view id = text::fieldAt(fields, race.find(RaceColumn::RaceId));
        if (!id.empty()) key_.append("#").append(id);
    } else {
        const std::string_view number = text::fieldAt(fields, race.find(RaceColumn::RaceNumber));
        // The separator keeps venue and number apart, so that two different pairs cannot join into
        // the same key.
        if (!number.empty())
            key_.append(variant::venueKeyOf(venue)).append("\x1F").append(variant::raceNumberKey(number));
    }
    if (key_.empty()) {
        ++leftOut_[static_cast<std::size_t>(LeftOut::RaceMissing)];
        return;
    }
    // The value offered is the index the next race will have. A key already present keeps its own
    // index, and no race is added.
    auto [found, added] = day->raceAt.try_emplace(key_, static_cast<std::uint32_t>(day->races.size()));
    if (added) {
        DayRace& r = day->races.emplace_back();
        // Venue and class come from the first starter read for the race; later records do not
        // change them. The race's name is tried when the class column gives no class.
        r.venue = variant::venueKeyOf(venue);
        r.raceClass = variant::readRaceClass(text::fieldAt(fields, race.find(RaceColumn::Class)));
        if (!r.raceClass) r.raceClass = variant::readRaceClass(text::fieldAt(fields, race.find(RaceColumn::RaceName)));
    }
    // A record read twice (overlapping exports) is one starter, as it is one run.
    std::vector<std::uint32_t>& starters = day->races[found->second].starters;
    const std::string_view key = day->keyOf(day->entries[index]);
    // The first record of a horse in this race stands. The later one stays in the day's entries
    // but is not a second starter.
    if (std::any_of(starters.begin(), starters.end(),
                    [&](std::uint32_t s) { return day->keyOf(day->entries[s]) == key; }))
        return;
    starters.push_back(index);
}

}  // namespace kestrova::backtest
