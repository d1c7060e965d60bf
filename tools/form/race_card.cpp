/*
 * Turns a card, or one name from the command line, into entries of a RaceField, matching both
 * through entryOf(). Several cards may be read into one field: each adds its passed columns to the
 * end of passedHeader, and an entry's passed cells follow that same order. An entry can hold fewer
 * cells than the header when its row is short or a later card adds columns. dataError_ stays set
 * once a card has had a problem.
 */
#include "form/race_card.hpp"

#include <memory>

#include "form/horse_columns.hpp"
#include "i18n/translate.hpp"
#include "lib/table/file_source.hpp"
#include "lib/table/table_input.hpp"
#include "lib/text/field_text.hpp"

namespace kestrova::form {
FieldEntry RaceCardReader::entryOf(std::string_view id, std::string_view name, bool idIsName) const {
    HorseMatch m = matchHorse(book_, id, name, idIsName);
    // Text that may be either a name or an identifier is not recorded as the entry's identifier.
    return {m.horse, std::string(name), {}, m.match, idIsName ? std::string() : std::string(id), std::move(m.sharing)};
}

void RaceCardReader::addHorse(const std::string& name, RaceField& field) const {
    const std::string_view n = text::trimBlanks(name);
    // The one text is tried as an identifier first, then as a name; the true lets the name find a
    // horse that has an identifier too.
    field.entries.push_back(entryOf(n, n, true));
    field.entries.back().passed.resize(field.passedHeader.size());
}

void RaceCardReader::readCard(const std::string& path, RaceField& field) {
    const std::string label = path == "-" ? std::string(i18n::translate("standard input")) : path;
    table::FileSource source(path);
    // Read as a results table is: the same encoding, delimiter, title lines
    // and header search, the horse columns by the same names.
    table::TableInput input(source, label, options_, report_);
    std::optional<HorseColumns> columns;
    input.findHeader([&](std::span<const std::string_view> cells, std::span<const std::string_view> spelled) {
        HorseColumnsCheck check = locateHorseColumns(cells, spelled, false);
        table::HeaderVerdict verdict;
        for (const std::optional<std::size_t>& at : check.columns.at) verdict.named += at.has_value();
        if (check.problems.empty()) {
            // Kept for the rows below, which use it once usable() holds.
            columns = check.columns;
        } else {
            verdict.missing = std::move(check.problems);
        }
        return verdict;
    });
    if (!input.usable()) {
        // With a data error the reading has a problem of its own, so the missing column is not
        // reported on top of it.
        if (!input.dataError()) {
            report_(label,
                    i18n::message("no line of the first {1} names the column {2}", {"10", "\"horse\" (\"馬名\")"}));
        }
        dataError_ = true;
        return;
    }
    const auto id = columns->find(HorseColumn::HorseId);
    const auto name = columns->find(HorseColumn::Horse);
    const std::span<const std::string> header = input.header();
    std::vector<bool> passed(header.size(), true);
    field.hasIds = field.hasIds || id.has_value();
    for (const auto i : {id, name}) {
        if (i) passed[*i] = false;
    }
    // Columns of the cards read earlier. If they passed 3, each entry of this card starts with 3
    // empty cells and its own begin at index 3.
    const std::size_t before = field.passedHeader.size();
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (passed[i]) field.passedHeader.push_back(header[i]);
    }
    for (table::TableLine line; input.next(line);) {
        if (line.kind != table::LineKind::Record) continue;
        if (line.malformed) continue;  // reported by the reading
        const std::span<const std::string_view> fields = line.fields;
        FieldEntry entry = entryOf(text::fieldAt(fields, id), text::fieldAt(fields, name), false);
        entry.passed.resize(before);
        // Cells beyond the header have no column to go to and are dropped.
        for (std::size_t i = 0; i < fields.size() && i < passed.size(); ++i) {
            if (passed[i]) entry.passed.emplace_back(fields[i]);
        }
        // Without a name or a horse, the identifier is what is left to show for the entry.
        if (entry.name.empty() && entry.horse == nullptr) entry.name = text::fieldAt(fields, id);
        field.entries.push_back(std::move(entry));
    }
    dataError_ = dataError_ || input.dataError();
}

}  // namespace kestrova::form
