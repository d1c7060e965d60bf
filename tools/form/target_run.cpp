/*
 * Reads each race card, sorts its runners into races, ranks every race by itself and writes the
 * external-index text to standard output or to one file a racing day. addCard() runs once a card
 * and either takes all of a card's races or none; finish() then reports the matches and writes
 * what was gathered. Faults do not stop the run: they are reported and set flags in the
 * TargetOutcome, so the remaining cards and days are still handled.
 */
#include "form/target_run.hpp"

#include <map>
#include <set>
#include <system_error>

#include "form/form_columns.hpp"
#include "form/match_report.hpp"
#include "form/race_card.hpp"
#include "form/race_place_columns.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "platform/file_io.hpp"

namespace kestrova::form {
namespace {

// entries and numbers run in parallel: ranked() pairs them by index, so they must grow together.
struct CardRace {
    RacePlace place;
    std::vector<FieldEntry> entries;
    std::vector<unsigned> numbers;  // each entry's 馬番
};

// Holds references to the options, the book and the reporter, which must outlive it.
class TargetWriter {
public:
    TargetWriter(const FormOptions& o, const FormBook& book, const rate::InputOptions& input,
                 const table::Reporter& report)
        : options_(o), book_(book), cards_(book, input, report), report_(report) {}

    void addCard(const std::string& path) {
        const std::string label = path == "-" ? std::string(i18n::translate("standard input")) : path;
        RaceField field;
        try {
            cards_.readCard(path, field);
        } catch (const std::system_error& e) {
            report_(label, i18n::errorText(e.code()));
            outcome_.inputError = true;
            return;
        }
        for (const FieldEntry& e : field.entries) {
            // Copied before readRaces() moves the entries away, and before the card can be
            // refused, so a refused card's runners count in the match report too. The passed cells
            // are dropped because the place is read from the field's own entries.
            matched_.push_back(e);
            matched_.back().passed.clear();
        }
        // Races are gathered here first, so a fault at the card's last runner leaves races_ and
        // written_ as they were.
        std::map<std::string, CardRace> races;
        if (!readRaces(label, field, races)) {
            outcome_.dataError = true;
            return;
        }
        // Every ID is checked before the next loop records any; with one loop for both, a clash on
        // the third race would leave the first two written. The earlier card keeps the race.
        for (const auto& [id, race] : races) {
            if (written_.contains(id)) {
                report_(label, i18n::message("race {1} is on an earlier card too; card not written", {id}));
                outcome_.dataError = true;
                return;
            }
        }
        for (auto& [id, race] : races) {
            written_.insert(id);
            races_.push_back(ranked(race));
        }
    }

    TargetOutcome finish() {
        // The card reader keeps a data fault of its own, which is folded in here once all cards
        // are read.
        outcome_.dataError = outcome_.dataError || cards_.dataError();
        reportMatches(matched_, report_);
        const TargetStyle& style = options_.target.style;
        if (options_.target.outputDir.empty()) {
            write(platform::kStandardOutput, i18n::translate("standard output"), targetText(races_, style));
            return outcome_;
        }
        std::map<unsigned, std::vector<TargetRace>> days;
        // Moves the races out of races_, so finish() can be called just once. The map puts the
        // days in ascending order, and targetText() then sorts within each day.
        for (TargetRace& r : races_) days[r.place.date].push_back(std::move(r));
        for (const auto& [date, races] : days) writeDay(date, targetText(races, style));
        return outcome_;
    }

private:
    // False, with the card's first problem reported, when it is refused.
    bool readRaces(const std::string& label, RaceField& field, std::map<std::string, CardRace>& races) {
        const PlaceColumns columns = locatePlaceColumns(field.passedHeader);
        // A file a day groups and names its output by the whole date, so an output directory
        // demands one even when the ID form would do with the year.
        const PlaceNeeds needs{options_.target.style.form, !options_.target.outputDir.empty()};
        for (std::size_t i = 0; i < field.entries.size(); ++i) {
            FieldEntry& e = field.entries[i];
            const std::string who = e.name.empty() ? i18n::message("entry {1}", {std::to_string(i + 1)}) : e.name;
            const auto place = readRunnerPlace(columns, e.passed, options_.target.defaults, needs);
            if (const std::string* problem = std::get_if<std::string>(&place)) {
                report_(label, i18n::message("{1}: {2}; card not written", {who, *problem}));
                return false;
            }
            const RunnerPlace& p = std::get<RunnerPlace>(place);
            const std::string id = raceIdText(p.race, options_.target.style.form);
            // The first runner of a race creates its record; later ones with the same ID join it,
            // so a card may hold several races in any order.
            CardRace& race = races[id];
            race.place = p.race;
            for (const unsigned n : race.numbers) {
                if (n != p.number) continue;
                report_(label, i18n::message("{1}: 馬番 {2} of race {3} is on the card twice; card not written",
                                             {who, std::to_string(n), id}));
                return false;
            }
            // readRunnerPlace() has read these cells by now, and nothing after this point uses
            // them.
            e.passed.clear();
            race.entries.push_back(std::move(e));
            race.numbers.push_back(p.number);
        }
        return true;
    }

    // The race ranked on its own, as kestrova-form ranks a field, with the
    // figure it is ranked by written as the file holds it.
    TargetRace ranked(const CardRace& race) const {
        // The file has no horse column: the figures stand where the style without one puts them.
        TableStyle style = options_.style;
        style.horseId = false;
        const FormTable table = fieldTable(book_, race.entries, {}, style);
        const auto figure = static_cast<std::size_t>(rankedColumn(options_.style.rankBy));
        // The rank is read from the cell that follows the fixed form columns, so the index is
        // their count; a further column placed ahead of it would have to be allowed for here.
        const std::size_t rank = kFormColumns.size();
        TargetRace out{race.place, {}};
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const std::vector<std::string>& cells = table.rows[i].cells;
            // Relies on the table keeping its rows in the order of race.entries. A runner without
            // a figure gets an empty rank too, which keeps both fields blank in the race layout.
            out.runners.push_back({race.numbers[i], cells[figure], cells[figure].empty() ? "" : cells[rank]});
        }
        return out;
    }

    void writeDay(unsigned date, const std::string& text) {
        std::string path = options_.target.outputDir;
        // Either separator is accepted at the end, so "out" and "out/" both give
        // out/kestrova_20241110.csv for that day.
        if (!path.ends_with('/') && !path.ends_with('\\')) path.push_back('/');
        path.append("kestrova_").append(std::to_string(date)).append(".csv");
        int fd = -1;
        try {
            fd = platform::openForWriting(path);
        } catch (const std::system_error& e) {
            report_(path, i18n::errorText(e.code()));
            outcome_.outputError = true;
            // Gives up this day alone; finish() goes on with the next one.
            return;
        }
        write(fd, path, text);
        platform::closeFile(fd);
    }

    void write(int fd, std::string_view label, std::string_view text) {
        // A failed write is recorded and not thrown, so writeDay() still reaches its closeFile().
        if (const int error = platform::writeAll(fd, text); error != 0) {
            report_(label, i18n::errorText(error));
            outcome_.outputError = true;
        }
    }

    const FormOptions& options_;
    const FormBook& book_;
    RaceCardReader cards_;
    const table::Reporter& report_;
    std::set<std::string> written_;
    std::vector<TargetRace> races_;
    std::vector<FieldEntry> matched_;  // every card's entries, for the one line on how they were found
    TargetOutcome outcome_;
};

}  // namespace

TargetOutcome writeTarget(const FormOptions& options, const FormBook& book, const rate::InputOptions& input,
                          const table::Reporter& report) {
    TargetWriter writer(options, book, input, report);
    // Cards go in command-line order, which decides which of two cards with the same race is the
    // earlier one.
    for (const std::string& card : options.entries) writer.addCard(card);
    return writer.finish();
}

}  // namespace kestrova::form
