// Which run a record is of, beside its horse: the date, the venue and the
// race number (or the race id), made into one small number, so that a run
// read twice (overlapping monthly exports, one file given twice) counts once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lib/text/date_text.hpp"

namespace kestrova::variant {

// The columns that tell a horse's runs of one day apart: a race number
// (R, レース, レース番号) or a race id (race-id, レースID), found by the names
// --variant reads them by. Neither: the date and venue alone tell them apart,
// as a horse runs once a day.
struct RunKeyColumns {
    std::optional<std::size_t> raceNumber;
    std::optional<std::size_t> raceId;
};
RunKeyColumns locateRunKeyColumns(std::span<const std::string> header);

// The race's text of a record, trimmed: its id where there is one, else its
// number; empty with neither.
std::string_view raceTextOf(std::span<const std::string_view> fields, const RunKeyColumns& at);

// A hash of the run, the same for every spelling of one date (a RunDate),
// venue (東京, 5東京8, Tokyo) and race number (11, 011, 11R, １１Ｒ). Two runs
// of one horse share it only by chance of about one in four billion.
std::uint32_t runKeyOf(text::RunDate date, std::string_view venue, std::string_view race, bool raceIsId);
// The same for a venue read already, as venueKeyOf() gives it (the table's
// own text for one of the ten).
std::uint32_t runKeyOfVenueKey(text::RunDate date, std::string_view venueKey, std::string_view race, bool raceIsId);

}  // namespace kestrova::variant
