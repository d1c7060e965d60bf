// Venue, going and surface texts as result tables and data exports publish
// them, read to the keys of the standard-pace table. Nothing is trimmed and
// no call allocates; a text that names none of the keys is unknown.
#pragma once

#include <optional>
#include <string_view>

#include "kestrova/race_keys.hpp"

namespace kestrova::names {

// What the text functions give for a text that names no key of the table.
inline constexpr std::string_view kUnknown = "unknown";

// One of the ten venue texts, exactly; the same with meeting counters around
// it (5東京8, 1回東京2日, 東京1; one or two digits each, ASCII or full-width);
// or the JRA's English name in any ASCII case (Tokyo, TOKYO). A race number
// or 競馬場 after the venue is dropped first (東京11R, 東京競馬場).
std::optional<Venue> readVenue(std::string_view text) noexcept;

// The counters such a text gives beside its venue: 2回阪神4日11R is the 11th
// race of the 4th day of the 2nd 阪神 meeting, 2阪神4 the same day. All
// empty for a text that names no venue.
struct MeetingText {
    std::optional<Venue> venue;
    std::optional<unsigned> meeting;  // 回
    std::optional<unsigned> day;      // 日
    std::optional<unsigned> race;     // R
};
MeetingText readMeeting(std::string_view text) noexcept;

// Any venue's name as readVenue reads one of the ten: without 競馬場, a race
// number or meeting counters (大井 from 大井11R, 2大井3 or 大井競馬場), so that
// a venue the table does not know meets under one name; the text itself when
// nothing is left or a counter is malformed.
std::string_view venueStem(std::string_view text) noexcept;

// 良, 稍重, 重, 不良, the short forms 稍 and 不, or the JRA's English terms in
// any ASCII case. The JRA uses one scale for both surfaces, so each term names
// one going wherever it is met:
//   良    Firm (turf)      Standard (dirt)
//   稍重  Good (either surface)
//   重    Yielding (turf)  Muddy (dirt)
//   不良  Soft (turf)      Sloppy (dirt)
std::optional<Going> readGoing(std::string_view text) noexcept;

// Jump races (障) are told apart from texts that are no surface at all: both
// have no standard-pace line, but a caller may say why.
enum class SurfaceName { Turf, Dirt, Jump, Unknown };

// 芝 is turf; ダート and ダ are dirt; turf and dirt in any ASCII case; 障 is jump.
SurfaceName readSurface(std::string_view text) noexcept;

// The table's own text for the same reading (東京), or kUnknown.
std::string_view venueTextOf(std::string_view text) noexcept;

}  // namespace kestrova::names
