// Every dated run of every horse in the files handed over, for the page's
// chart of a horse's indices over time and its 馬柱: read through the rating
// layer and the form's own column, date and course readers, so that each
// rated run is the one kestrova-form counts. One line a run, in the order
// read: horse, date (2024-10-28), index as kestrova-rate writes it (empty
// when refused), turf or dirt, course (東京芝1600), identifier, going,
// finish and time as the record has them (m:ss.t from three columns), the
// refusal's name, and the record's place among the data records of all the
// files (from 0); tab-separated, in UTF-8.
#include "horse_runs.hpp"

#include <string>
#include <string_view>
#include <variant>

#include "form/horse_columns.hpp"
#include "form/race_course.hpp"
#include "lib/text/date_text.hpp"
#include "lib/text/field_text.hpp"
#include "memory_files.hpp"
#include "rate/rated_input.hpp"

namespace kestrova::web {
namespace {

using form::HorseColumn;

std::string_view fieldAt(std::span<const std::string_view> fields, std::optional<std::size_t> i) {
    return i && *i < fields.size() ? text::trimBlanks(fields[*i]) : std::string_view();
}

text::DateReading dateOf(std::span<const std::string_view> fields, const form::HorseColumns& c) {
    if (!c.datesInParts()) return text::readDate(fieldAt(fields, c.find(HorseColumn::Date)));
    return text::readDate(fieldAt(fields, c.find(HorseColumn::Year)), fieldAt(fields, c.find(HorseColumn::Month)),
                          fieldAt(fields, c.find(HorseColumn::Day)));
}

// The time as results print it: the time column's text, or m:ss.t from
// the minutes, seconds and tenths columns as typed.
void appendTime(std::string& out, std::span<const std::string_view> fields, const rate::ColumnPositions& race) {
    if (race.time == rate::TimeForm::Text) {
        out.append(fieldAt(fields, race.find(rate::Column::Time)));
        return;
    }
    const std::string_view minutes = fieldAt(fields, race.find(rate::Column::Minutes));
    const std::string_view seconds = fieldAt(fields, race.find(rate::Column::Seconds));
    const std::string_view tenths = fieldAt(fields, race.find(rate::Column::Tenths));
    if (minutes.empty() && seconds.empty() && tenths.empty()) return;
    out.append(minutes.empty() ? "0" : minutes).push_back(':');
    if (seconds.size() < 2) out.push_back('0');
    out.append(seconds.empty() ? "0" : seconds).push_back('.');
    out.append(tenths.empty() ? "0" : tenths);
}

void appendRuns(rate::RatedInput& input, std::string& out, std::size_t& record) {
    if (!input.usable()) return;
    const form::HorseColumnsCheck check = form::locateHorseColumns(input.header(), true);
    if (!check.problems.empty()) return;
    const rate::ColumnPositions race = input.columns();
    std::string course;
    for (rate::RatedLine line; input.next(line);) {
        if (line.kind != rate::LineKind::Record) continue;
        const std::size_t place = record++;
        const std::string_view name = fieldAt(line.fields, check.columns.find(HorseColumn::Horse));
        const std::string_view id = fieldAt(line.fields, check.columns.find(HorseColumn::HorseId));
        const text::DateReading date = dateOf(line.fields, check.columns);
        if ((name.empty() && id.empty()) || !std::holds_alternative<text::RunDate>(date)) continue;
        const form::RaceCourse c = form::raceCourseOf(race.course, form::courseFieldsOf(race, line.fields));
        course.clear();
        form::appendCourseText(course, fieldAt(line.fields, race.find(rate::Column::Venue)), c);
        out.append(name.empty() ? id : name).push_back('\t');
        out.append(text::dateText(std::get<text::RunDate>(date))).push_back('\t');
        out.append(line.rating.index()).push_back('\t');
        out.append(c.surface == Surface::Dirt ? "dirt" : "turf").push_back('\t');
        out.append(course).push_back('\t');
        out.append(id).push_back('\t');
        out.append(fieldAt(line.fields, race.find(rate::Column::Going))).push_back('\t');
        out.append(fieldAt(line.fields, race.find(rate::Column::Finish))).push_back('\t');
        appendTime(out, line.fields, race);
        out.push_back('\t');
        if (const auto refusal = line.rating.refusal()) out.append(refusalName(*refusal));
        out.push_back('\t');
        out.append(std::to_string(place)).push_back('\n');
    }
}

}  // namespace

int writeHorseRuns(std::span<const std::string> files, bool windowFallback, const fitted::LineBook* lines) {
    rate::InputOptions options;
    options.windowFallback = windowFallback;
    options.lines = lines;
    options.everyFieldInUtf8 = true;
    std::string& out = standardOutput();
    std::size_t record = 0;
    for (const std::string& name : files) {
        rate::MemoryBytes bytes(fileBytes(name));
        rate::RatedInput input(bytes, name, options, [](std::string_view, std::string_view) {});
        appendRuns(input, out, record);
    }
    return 0;
}

}  // namespace kestrova::web
