#include "form/race_place_columns.hpp"

#include "common/ascii_case.hpp"
#include "form/horse_columns.hpp"
#include "lib/text/field_text.hpp"
#include "rate/columns.hpp"
#include "variant/columns.hpp"

namespace kestrova::form {
namespace {

template <std::size_t E, std::size_t J>
bool named(std::string_view cell, const std::array<std::string_view, E>& english,
           const std::array<std::string_view, J>& japanese) {
    for (const std::string_view e : english) {
        if (!e.empty() && tools::equalsIgnoringAsciiCase(cell, e)) return true;
    }
    for (const std::string_view j : japanese) {
        if (!j.empty() && cell == j) return true;
    }
    return false;
}

}  // namespace

std::optional<PlaceColumn> placeColumnNamed(std::string_view cell) {
    if (const auto v = variant::variantColumnNamed(cell)) {
        switch (*v) {
            case variant::VariantColumn::Date: return PlaceColumn::Date;
            case variant::VariantColumn::RaceNumber: return PlaceColumn::Race;
            case variant::VariantColumn::RaceId: return PlaceColumn::RaceId;
            default: break;
        }
    }
    const rate::ColumnName& venue = rate::nameOf(rate::Column::Venue);
    if (named(cell, venue.english, venue.japanese)) return PlaceColumn::Venue;
    for (const PlaceColumnName& n : kCardOnlyColumnNames) {
        if (named(cell, n.english, n.japanese)) return n.column;
    }
    const auto part = [&](HorseColumn c) {
        const HorseColumnName& n = kHorseColumnNames[static_cast<std::size_t>(c)];
        return named(cell, std::array<std::string_view, 1>{n.english}, n.japanese);
    };
    if (part(HorseColumn::Year)) return PlaceColumn::Year;
    if (part(HorseColumn::Month)) return PlaceColumn::Month;
    return std::nullopt;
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
    if (columns.find(PlaceColumn::Year) && columns.find(PlaceColumn::Month) && !columns.find(PlaceColumn::Date) &&
        day && text::trimBlanks(header[*day]) == "日") {
        columns.at[static_cast<std::size_t>(PlaceColumn::MonthDay)] = day;
        day.reset();
    }
    return columns;
}

}  // namespace kestrova::form
