// Every dated run of every horse in the files handed over, for the page's
// chart of a horse's indices over time and its 馬柱: read through the rating
// layer and the form's own column, date, course and run readers, so that
// each rated run is the one kestrova-form counts: a horse is its identifier,
// else its name's key, as the form finds it; a run read twice is listed
// once, and a run of two times not at all. One line a run, in the order
// read: the horse's key, its name, date (2024-10-28), index as kestrova-rate
// writes it (empty when refused), turf or dirt, course (東京芝1600),
// identifier, going, finish and time as the record has them (m:ss.t from
// three columns), the refusal's name, and the record's place among the data
// records of all the files (from 0); tab-separated, in UTF-8.
#include "horse_runs.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "form/horse_columns.hpp"
#include "form/race_course.hpp"
#include "lib/rating/rated_input.hpp"
#include "lib/text/date_text.hpp"
#include "lib/text/field_text.hpp"
#include "lib/text/names.hpp"
#include "lib/variant/horse_key.hpp"
#include "lib/variant/run_key.hpp"
#include "platform/memory_files.hpp"

namespace kestrova::web {
namespace {

using form::HorseColumn;

text::DateReading dateOf(std::span<const std::string_view> fields, const form::HorseColumns& c) {
    if (!c.datesInParts()) return text::readDate(text::fieldAt(fields, c.find(HorseColumn::Date)));
    return text::readDate(text::fieldAt(fields, c.find(HorseColumn::Year)),
                          text::fieldAt(fields, c.find(HorseColumn::Month)),
                          text::fieldAt(fields, c.find(HorseColumn::Day)));
}

struct Run {
    std::string line;
    std::string index;
    bool refused = false;  // another record of the run gave another index
};

// Each run once, by its horse and its run key, with what the first record
// of it said.
class Runs {
public:
    void add(std::string_view horse, std::uint32_t key, std::string line, std::string_view index) {
        const auto [at, added] =
            first_.try_emplace(std::string(horse).append(1, '\x1f').append(std::to_string(key)), runs_.size());
        if (!added) {
            Run& met = runs_[at->second];
            if (met.index != index) met.refused = true;
            return;
        }
        runs_.push_back({std::move(line), std::string(index)});
    }
    void write(std::string& out) const {
        for (const Run& r : runs_) {
            if (!r.refused) out.append(r.line);
        }
    }

private:
    std::vector<Run> runs_;
    std::unordered_map<std::string, std::size_t> first_;
};

// The time as results print it: the time column's text, or m:ss.t from
// the minutes, seconds and tenths columns as typed.
void appendTime(std::string& out, std::span<const std::string_view> fields, const rate::ColumnPositions& race) {
    if (race.time == rate::TimeForm::Text) {
        out.append(text::fieldAt(fields, race.find(rate::Column::Time)));
        return;
    }
    const std::string_view minutes = text::fieldAt(fields, race.find(rate::Column::Minutes));
    const std::string_view seconds = text::fieldAt(fields, race.find(rate::Column::Seconds));
    const std::string_view tenths = text::fieldAt(fields, race.find(rate::Column::Tenths));
    if (minutes.empty() && seconds.empty() && tenths.empty()) return;
    out.append(minutes.empty() ? "0" : minutes).push_back(':');
    if (seconds.size() < 2) out.push_back('0');
    out.append(seconds.empty() ? "0" : seconds).push_back('.');
    out.append(tenths.empty() ? "0" : tenths);
}

void appendRuns(rate::RatedInput& input, Runs& runs, std::size_t& record) {
    if (!input.usable()) return;
    const form::HorseColumnsCheck check = form::locateHorseColumns(input.header(), true);
    if (!check.problems.empty()) return;
    const rate::ColumnPositions race = input.columns();
    const variant::RunKeyColumns runAt = variant::locateRunKeyColumns(input.header());
    const bool byId = check.columns.find(HorseColumn::HorseId).has_value();
    std::string course;
    std::string folded;
    for (rate::RatedLine line; input.next(line);) {
        if (line.kind != table::LineKind::Record) continue;
        const std::size_t place = record++;
        const std::string_view name = text::fieldAt(line.fields, check.columns.find(HorseColumn::Horse));
        const std::string_view id = text::fieldAt(line.fields, check.columns.find(HorseColumn::HorseId));
        const std::string_view horse = byId ? id : variant::horseNameKey(name, folded);
        const text::DateReading date = dateOf(line.fields, check.columns);
        if (horse.empty() || !std::holds_alternative<text::RunDate>(date)) continue;
        const text::RunDate day = std::get<text::RunDate>(date);
        const std::string_view venue = text::fieldAt(line.fields, race.find(rate::Column::Venue));
        const form::RaceCourse c = form::raceCourseOf(line.rating);
        course.clear();
        // A record refused before its course was read (malformed, no turf or
        // dirt, no distance) has no course to show: not 芝0.
        const bool courseRead =
            (line.rating.surface == names::SurfaceName::Turf || line.rating.surface == names::SurfaceName::Dirt) &&
            c.distance != 0;
        if (courseRead) form::appendCourseText(course, venue, c);
        std::string row;
        row.append(horse).push_back('\t');
        row.append(name.empty() ? id : name).push_back('\t');
        row.append(text::dateText(day)).push_back('\t');
        row.append(line.rating.index()).push_back('\t');
        row.append(c.surface == Surface::Dirt ? "dirt" : "turf").push_back('\t');
        row.append(course).push_back('\t');
        row.append(id).push_back('\t');
        row.append(text::fieldAt(line.fields, race.find(rate::Column::Going))).push_back('\t');
        row.append(text::fieldAt(line.fields, race.find(rate::Column::Finish))).push_back('\t');
        appendTime(row, line.fields, race);
        row.push_back('\t');
        if (const auto refusal = line.rating.refusal()) row.append(refusalName(*refusal));
        row.push_back('\t');
        row.append(std::to_string(place)).push_back('\n');
        runs.add(horse,
                 variant::runKeyOf(day, venue, variant::raceTextOf(line.fields, runAt), runAt.raceId.has_value()),
                 std::move(row), line.rating.index());
    }
}

}  // namespace

int writeHorseRuns(std::span<const std::string> files, bool windowFallback, const fitted::LineBook* lines) {
    rate::InputOptions options;
    options.windowFallback = windowFallback;
    options.lines = lines;
    options.everyFieldInUtf8 = true;
    Runs runs;
    std::size_t record = 0;
    for (const std::string& name : files) {
        table::MemoryBytes bytes(fileBytes(name));
        rate::RatedInput input(bytes, name, options, [](std::string_view, std::string_view) {});
        appendRuns(input, runs, record);
    }
    runs.write(standardOutput());
    return 0;
}

}  // namespace kestrova::web
