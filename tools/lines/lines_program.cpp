/*
 * Reads a season's results and prints a CSV table of fitted pace lines. Each file goes through
 * SeasonReading, which turns usable records into runs with a pace and a line key and adds them to
 * one SeasonRaces. fitSeason then asks that for its lines, orders them and fits each that has
 * points, and linesCsv writes them out. Faults in the inputs are reported and gathered into the
 * exit status, while the table is still made from what could be read.
 */
#include "lines/lines_program.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "common/exit_status.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "kestrova/number_text.hpp"
#include "lib/cli/reporter.hpp"
#include "lib/decimal/rounding.hpp"
#include "lib/fitted/lines_columns.hpp"
#include "lib/rating/record_rater.hpp"
#include "lib/table/csv/field_writer.hpp"
#include "lib/table/file_source.hpp"
#include "lib/text/date_text.hpp"
#include "lib/text/field_text.hpp"
#include "lib/text/race_fields.hpp"
#include "lib/variant/columns.hpp"
#include "platform/file_io.hpp"

namespace kestrova::lines {
namespace {

using rate::Column;
using variant::VariantColumn;

// Decimals written: a slope to a ten-millionth of a second per 1000 m a
// metre moves the line at 2400 m by a quarter of a thousandth.
constexpr int kSlopeDecimals = 7;
// Used for the intercept and for the residual deviation.
constexpr int kPaceDecimals = 3;

// Faults gathered over all the files. A file that could not be read outranks faulty data when both
// occurred.
struct Status {
    bool data = false;
    bool input = false;
    int exit() const noexcept { return input ? tools::kExitNoInput : data ? tools::kExitDataError : tools::kExitOk; }
};

// The season, the key maker and the status last across files, while the column positions are
// replaced for each file, so files may have different headers. The options and the reporter are
// held by reference and must outlive this object.
class SeasonReading {
public:
    SeasonReading(const LinesOptions& options, const table::Reporter& report) : options_(options), report_(report) {}

    // A failure here ends this file only: runs added before it stay in the season, and the caller
    // goes on to the next file.
    void readFile(const std::string& path) {
        try {
            table::FileSource source(path);
            read(source, path == "-" ? i18n::translate("standard input") : path);
        } catch (const std::system_error& e) {
            report_(path, i18n::errorText(e.code()));
            status_.input = true;
        }
    }

    SeasonRaces& season() noexcept { return season_; }
    Status status() const noexcept { return status_; }

private:
    void read(table::InputBytes& bytes, const std::string& label) {
        rate::RatedInput input(bytes, label, options_.input, report_);
        // Asked here for faults known once the header is read, and again after the loop, since
        // reading the records can add more.
        status_.data = status_.data || !input.usable() || input.dataError();
        if (!input.usable()) return;
        const std::vector<std::string_view> cells(input.header().begin(), input.header().end());
        const variant::VariantHeaderCheck check = variant::locateVariantColumns(cells, false);
        if (!check.problems.empty()) {
            for (const std::string& p : check.problems) report_(label + ":" + std::to_string(input.headerLine()), p);
            status_.data = true;
            return;
        }
        at_ = check.positions;
        columns_ = input.columns();
        const rate::RecordRater rater(columns_, cells.size(), false, options_.input.values, false);
        for (rate::RatedLine line; input.next(line);) {
            if (line.kind != table::LineKind::Record || line.malformed) continue;
            // The rater is used to split the record into its entry. The empty rating only
            // satisfies the callback, whose real work is addRun.
            rater.read(line.fields, [this](const rate::RecordEntry& e) {
                addRun(e);
                return rate::Rating{};
            });
        }
        status_.data = status_.data || input.dataError();
    }

    // Empty for a column the header lacks and for a record too short to reach it.
    std::string_view field(const rate::RecordEntry& e, std::optional<std::size_t> at) {
        return at && *at < e.fields.size() ? e.fields[*at] : std::string_view{};
    }

    void addRun(const rate::RecordEntry& e) {
        // A line is keyed by its going, so a run without one belongs to none; the cast to Going
        // below relies on this.
        if (e.going < 0) return;
        // The engine's own tests: a time out of range or a distance that is
        // no number gives no pace either.
        if (!calculateSpeedIndexValueOnLine(e.entry, sota_sub).hasIndex()) return;
        const double distance = readNumberText(e.entry.kyori).value_or(0.0);
        if (!(distance > 0.0)) return;
        // An empty part of the time counts as zero, so a time given wholly in seconds still works.
        const double fun = e.entry.fun.empty() ? 0.0 : readNumberText(e.entry.fun).value_or(0.0);
        const double byo = e.entry.byo.empty() ? 0.0 : readNumberText(e.entry.byo).value_or(0.0);
        const double ss = e.entry.ss.empty() ? 0.0 : readNumberText(e.entry.ss).value_or(0.0);
        // The race's pace as the rating takes it: time over the distance run.
        const double byou = ((fun * 60.0) + byo) + (ss / 10.0);
        // With fun 1, byo 34 and ss 5 the time is 60 + 34 + 0.5 = 94.5 s; over 1600 m that makes a
        // pace of 59.0625 s per 1000 m.
        const double pace = (byou / distance) * 1000.0;

        // A venue the rater knows takes its text from the table, so different spellings of it
        // share a line; another venue is keyed by its own field.
        Run run{.race = {},
                .line = {e.venue >= 0 ? std::string(kVenueTexts[static_cast<std::size_t>(e.venue)])
                                      : fitted::LineBook::venueKeyOf(e.entry.basyo),
                         e.entry.siba, static_cast<Going>(e.going), fitted::CourseWord::None},
                .distance = distance,
                .pace = pace,
                .position = std::nullopt,
                .date = std::nullopt,
                .raceClass = std::nullopt};
        // Where the word stays None, runs on different courses of the same venue, surface and
        // going fall into one line. A header with separate surface and distance columns has no
        // course word to read.
        if (options_.byCourse && columns_.course != rate::CourseForm::SurfaceAndDistance) {
            const Column c = columns_.course == rate::CourseForm::Course ? Column::Course : Column::Distance;
            run.line.course = fitted::courseWordOf(reader_.read(field(e, columns_.find(c))));
        }
        // An identifier column is preferred; without it the race is known by date, venue and
        // number together, a missing column adding an empty text.
        if (const auto id = at_.find(VariantColumn::RaceId)) {
            run.race = keys_.raceWithId(e.fields[*id]);
        } else {
            run.race = keys_.race(field(e, at_.find(VariantColumn::Date)), field(e, columns_.find(Column::Venue)),
                                  field(e, at_.find(VariantColumn::RaceNumber)));
        }
        if (const auto f = columns_.find(Column::Finish)) run.position = variant::readFinishPosition(e.fields[*f]);
        if (const auto d = at_.find(VariantColumn::Date)) {
            const text::DateReading date = text::readDate(e.fields[*d]);
            // A date that does not read as a day leaves the run undated, but it is still added.
            if (const auto* day = std::get_if<text::RunDate>(&date)) run.date = day->value;
        }
        run.raceClass = variant::readRaceClass(field(e, at_.find(VariantColumn::Class)));
        // The race's name is tried only when the class column is absent or gives no class.
        if (!run.raceClass) run.raceClass = variant::readRaceClass(field(e, at_.find(VariantColumn::RaceName)));
        season_.add(run);
    }

    const LinesOptions& options_;
    const table::Reporter& report_;
    SeasonRaces season_;
    variant::KeyMaker keys_;
    variant::VariantPositions at_;
    rate::ColumnPositions columns_;
    text::FieldReader reader_;
    Status status_;
};

// The shortest digits that read back as the same double are written first and the rounding works
// on those, so a value shown as 0.0005 is rounded from that 5 and not from its longer binary
// expansion.
void appendNumber(std::string& out, double value, int decimals) {
    std::array<char, 64> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr;
    std::string rounded;
    out.append(
        decimal::roundedIndex({digits.data(), static_cast<std::size_t>(end - digits.begin())}, decimals, rounded));
}

std::string_view statusText(FitStatus s) {
    switch (s) {
        case FitStatus::Ok: return fitted::kStatusOk;
        case FitStatus::TooFewRaces: return "too-few-races";
        case FitStatus::TooFewDistances: return "too-few-distances";
    }
    // Reached only by a value outside the enum.
    return {};
}

}  // namespace

// Sets status from the reading alone: a line that could not be fitted shows its reason in the
// table and does not change the exit status.
std::vector<FittedLine> fitSeason(const LinesOptions& options, const table::Reporter& report, int& status) {
    SeasonReading reading(options, report);
    if (options.files.empty()) reading.readFile("-");
    for (const std::string& f : options.files) reading.readFile(f);
    std::vector<SeasonRaces::Line> lines = reading.season().lines(options.choice);
    std::vector<std::string> venues;  // in the order first met
    for (const auto& l : lines) {
        if (std::find(venues.begin(), venues.end(), l.key.venue) == venues.end()) venues.push_back(l.key.venue);
    }
    // Venues rank by first appearance, not by name, then surface, going and course by their enum
    // order. The ranks come from venues, a separate list, so they hold while lines is being
    // sorted.
    const auto rank = [&](const LineKey& k) {
        return std::tuple(std::find(venues.begin(), venues.end(), k.venue) - venues.begin(), k.surface, k.going,
                          k.course);
    };
    std::sort(lines.begin(), lines.end(), [&](const auto& l, const auto& r) { return rank(l.key) < rank(r.key); });
    std::vector<FittedLine> fitted;
    fitted.reserve(lines.size());
    for (const auto& l : lines) {
        if (l.points.empty()) continue;  // its races were not chosen, or had no three timed horses
        fitted.push_back({l.key, fitLine(l.points, options.minRaces)});
    }
    status = reading.status().exit();
    return fitted;
}

// The fields below are written by hand in the order of LinesColumn, so a column added or moved
// there needs the same change here. The course is left out of header and rows alike.
std::string linesCsv(const std::vector<FittedLine>& lines, bool byCourse) {
    using fitted::LinesColumn;
    std::string out;
    for (std::size_t c = 0; c < fitted::kLinesColumnCount; ++c) {
        const auto column = static_cast<LinesColumn>(c);
        if (column == LinesColumn::Course && !byCourse) continue;
        if (!out.empty()) out.push_back(',');
        out.append(fitted::linesColumnName(column));
    }
    out.push_back('\n');
    for (const FittedLine& l : lines) {
        // The venue can be text from the input, so it goes through the CSV field writer; the other
        // fields are numbers or fixed words.
        csv::appendField(out, l.key.venue);
        out.append(",").append(surfaceText(l.key.surface)).append(",").append(goingText(l.key.going)).push_back(',');
        if (byCourse) out.append(fitted::courseWordText(l.key.course)).push_back(',');
        if (l.fit.line) {
            appendNumber(out, l.fit.line->a, kSlopeDecimals);
            out.push_back(',');
            appendNumber(out, l.fit.line->b, kPaceDecimals);
        } else {
            // With the comma that opens the next append, this leaves both a and b empty, so the
            // counts stay in their columns.
            out.push_back(',');
        }
        out.append(",").append(std::to_string(l.fit.races)).append(",").append(std::to_string(l.fit.distances));
        out.push_back(',');
        if (l.fit.residualSd) appendNumber(out, *l.fit.residualSd, kPaceDecimals);
        out.append(",").append(statusText(l.fit.status)).push_back('\n');
    }
    return out;
}

int runLines(const LinesOptions& options) {
    int status = tools::kExitOk;
    const std::vector<FittedLine> lines = fitSeason(options, cli::report, status);
    // The whole table is built before anything is written. A failed write replaces the status of
    // the reading.
    if (const int error = platform::writeAll(platform::kStandardOutput, linesCsv(lines, options.byCourse));
        error != 0) {
        cli::report(i18n::translate("standard output"), i18n::errorText(error));
        return tools::kExitIoError;
    }
    return status;
}

}  // namespace kestrova::lines
