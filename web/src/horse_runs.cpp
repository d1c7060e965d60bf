// Every rated run of every horse in the files handed over, for the page's
// chart of a horse's indices over time: read through the rating layer and
// the form's own column, date and course readers, so that each run is the
// one kestrova-form counts. One line a run, in the order read:
// horse, date (2024-10-28), index as kestrova-rate writes it, turf or dirt,
// course (東京芝1600); tab-separated, in UTF-8.
#include "horse_runs.hpp"

#include <string>
#include <string_view>
#include <variant>

#include "form/horse_columns.hpp"
#include "form/race_course.hpp"
#include "lib/rating/rated_input.hpp"
#include "lib/text/date_text.hpp"
#include "lib/text/field_text.hpp"
#include "memory_files.hpp"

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

void appendRuns(rate::RatedInput& input, std::string& out) {
    if (!input.usable()) return;
    const form::HorseColumnsCheck check = form::locateHorseColumns(input.header(), true);
    if (!check.problems.empty()) return;
    const rate::ColumnPositions race = input.columns();
    std::string course;
    for (rate::RatedLine line; input.next(line);) {
        if (line.kind != table::LineKind::Record || line.rating.refusal()) continue;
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
        out.append(course).push_back('\n');
    }
}

}  // namespace

int writeHorseRuns(std::span<const std::string> files, bool windowFallback, const fitted::LineBook* lines) {
    rate::InputOptions options;
    options.windowFallback = windowFallback;
    options.lines = lines;
    options.everyFieldInUtf8 = true;
    std::string& out = standardOutput();
    for (const std::string& name : files) {
        table::MemoryBytes bytes(fileBytes(name));
        rate::RatedInput input(bytes, name, options, [](std::string_view, std::string_view) {});
        appendRuns(input, out);
    }
    return 0;
}

}  // namespace kestrova::web
