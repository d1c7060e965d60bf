/*
 * Matches header cells to the horse and date quantities and records each one's position, gathering
 * problems as translated messages instead of stopping at the first. The overload taking strings
 * trims the cells and passes them on with their original spelling to the one taking views, which
 * does the checking. Positions are usable only when no problems come back.
 */
#include "form/horse_columns.hpp"

#include "i18n/translate.hpp"
#include "lib/text/field_text.hpp"
#include "lib/text/quoted.hpp"

namespace kestrova::form {
namespace {

using i18n::message;

std::optional<HorseColumn> columnNamed(std::string_view text) {
    const std::optional<table::Quantity> q = table::quantityNamed(text);
    for (std::size_t c = 0; c < kHorseColumnCount; ++c) {
        // An unknown name leaves q empty, which equals no quantity, so it ends as nullopt, like a
        // quantity outside the six.
        if (q == quantityOf(static_cast<HorseColumn>(c))) return static_cast<HorseColumn>(c);
    }
    return std::nullopt;
}

std::string quotedName(HorseColumn c) {
    return table::quotedName(quantityOf(c));
}

}  // namespace

HorseColumnsCheck locateHorseColumns(std::span<const std::string_view> cells, std::span<const std::string_view> spelled,
                                     bool needDate) {
    HorseColumnsCheck check;
    HorseColumns& at = check.columns;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto c = columnNamed(cells[i]);
        if (!c) continue;
        auto& slot = at.at[static_cast<std::size_t>(*c)];
        if (slot) {
            check.problems.push_back(message("header gives the same quantity twice, in {1} and {2}",
                                             {text::quoted(spelled[*slot]), text::quoted(spelled[i])}));
            // The first column keeps the slot, so a third one is also reported against the first.
            continue;
        }
        slot = i;
    }
    if (!at.find(HorseColumn::Horse) && !at.find(HorseColumn::HorseId))
        check.problems.push_back(message("header lacks the column {1}", {quotedName(HorseColumn::Horse)}));
    // Repeated date columns are already reported by now; only the rules on which date columns must
    // be present are skipped.
    if (!needDate) return check;
    const bool anyPart = at.find(HorseColumn::Year) || at.find(HorseColumn::Month) || at.find(HorseColumn::Day);
    if (const auto date = at.find(HorseColumn::Date)) {
        for (const HorseColumn p : {HorseColumn::Year, HorseColumn::Month, HorseColumn::Day}) {
            if (const auto part = at.find(p))
                check.problems.push_back(message("header gives the same quantity twice, in {1} and {2}",
                                                 {text::quoted(spelled[*date]), text::quoted(spelled[*part])}));
        }
    } else if (!anyPart) {
        check.problems.push_back(message("header lacks the column {1}", {quotedName(HorseColumn::Date)}));
    } else {
        // Year and Month without Day give one problem, naming Day.
        for (const HorseColumn p : {HorseColumn::Year, HorseColumn::Month, HorseColumn::Day}) {
            if (!at.find(p)) check.problems.push_back(message("header lacks the column {1}", {quotedName(p)}));
        }
    }
    return check;
}

HorseColumnsCheck locateHorseColumns(std::span<const std::string> header, bool needDate) {
    std::vector<std::string_view> cells;
    std::vector<std::string_view> spelled;
    // Both lists grow together, so one index serves both; their views point into header, which
    // outlives the call.
    for (const std::string& h : header) {
        spelled.push_back(h);
        cells.push_back(text::trimBlanks(h));
    }
    return locateHorseColumns(cells, spelled, needDate);
}

}  // namespace kestrova::form
