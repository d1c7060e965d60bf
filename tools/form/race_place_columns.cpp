/*
 * Maps a card's header to the columns that place a runner, the leftmost column of a kind winning.
 * The 日 column is first taken for the day of the meeting and moved to MonthDay once the whole
 * header has been seen, as 年 and 月 may stand on either side of it.
 */
#include "form/race_place_columns.hpp"

#include "lib/text/field_text.hpp"

namespace kestrova::form {

std::optional<PlaceColumn> placeColumnNamed(std::string_view cell) {
    const std::optional<table::Quantity> q = table::quantityNamed(cell);
    if (!q) return std::nullopt;
    switch (*q) {
        case table::Quantity::Date: return PlaceColumn::Date;
        case table::Quantity::Venue: return PlaceColumn::Venue;
        case table::Quantity::Meeting: return PlaceColumn::Meeting;
        case table::Quantity::Day:
        case table::Quantity::MeetingDay: return PlaceColumn::Day;
        case table::Quantity::Race: return PlaceColumn::Race;
        case table::Quantity::RaceId: return PlaceColumn::RaceId;
        case table::Quantity::Number: return PlaceColumn::Number;
        case table::Quantity::Year: return PlaceColumn::Year;
        case table::Quantity::Month: return PlaceColumn::Month;
        default: return std::nullopt;
    }
}

PlaceColumns locatePlaceColumns(std::span<const std::string> header) {
    PlaceColumns columns;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const auto c = placeColumnNamed(text::trimBlanks(header[i]));
        if (!c) continue;
        auto& slot = columns.at[static_cast<std::size_t>(*c)];
        if (!slot) slot = i;
    }
    auto& day = columns.at[static_cast<std::size_t>(PlaceColumn::Day)];
    // Quantity Day and MeetingDay share one slot, so the cell's name is looked up again: a column
    // that names the meeting's day stays where it is, even beside 年 and 月.
    if (columns.find(PlaceColumn::Year) && columns.find(PlaceColumn::Month) && !columns.find(PlaceColumn::Date) &&
        day && table::quantityNamed(text::trimBlanks(header[*day])) == table::Quantity::Day) {
        columns.at[static_cast<std::size_t>(PlaceColumn::MonthDay)] = day;
        // Emptied after the copy, as day refers to the slot itself; otherwise the 15th of a month
        // would also be read as the meeting's 15th day.
        day.reset();
    }
    return columns;
}

}  // namespace kestrova::form
