// Which race a card's runner is in and its 馬番, read from the card's own
// columns with the command line filling in what a card does not give, and
// checked against what the chosen race ID needs.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "form/race_id.hpp"
#include "form/race_place_columns.hpp"
#include "lib/text/date_text.hpp"
#include "lib/text/names.hpp"

namespace kestrova::form {

// The most a JRA card holds: 18 runners a race, 12 races a day.
inline constexpr unsigned kMostRunners = 18;
inline constexpr unsigned kMostRaces = 12;

// --date, --venue, --kai, --nichi and --race: for every card that does not
// give them itself.
struct PlaceDefaults {
    std::optional<text::RunDate> date;
    names::MeetingText venue;  // a venue text's counters count as --kai, --nichi, --race
    std::optional<unsigned> meeting;
    std::optional<unsigned> day;
    std::optional<unsigned> race;
};

struct PlaceNeeds {
    RaceIdForm form = RaceIdForm::New;
    bool date = false;  // the whole date even where the form needs only the year (a file a day)
};

struct RunnerPlace {
    RacePlace race;
    unsigned number = 0;  // 馬番
};

// A runner's place, or the message that says what it lacks or what cannot
// be read. cells are the card's fields beside its horse, in UTF-8.
std::variant<RunnerPlace, std::string> readRunnerPlace(const PlaceColumns& columns, std::span<const std::string> cells,
                                                       const PlaceDefaults& defaults, const PlaceNeeds& needs);

}  // namespace kestrova::form
