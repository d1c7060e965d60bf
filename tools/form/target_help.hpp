// The --help text of --format target: the file, its two layouts and three
// race-ID forms, and what a card must give.
#pragma once

#include "i18n/translate.hpp"

namespace kestrova::form {

// The option values named here must agree with layoutOf() and raceIdFormOf(), and the file name
// with TargetWriter::writeDay(). The sample line at the end reads, in the new form, as 20241110, 場
// 05 (東京), 回 05, 日 04, R 11, then 馬番 03, the figure 103.6 and the rank 1. The hexadecimal digits
// of the old form keep 回 and 日 to one character each: a tenth day is written a. The columns and
// the line breaks are laid out by hand, so a changed line needs its own "\n" and indentation.
inline constexpr const char* kTargetHelp = i18n::marked(
    "\n"
    "--format target writes the external-index (外部指数) file of TARGET frontier\n"
    "JV for the cards given: the --rank-by figure of every runner, rounded half\n"
    "away from zero to --decimals (1), each race ranked on its own; ASCII, no\n"
    "header, CRLF, sorted by race ID and 馬番.\n"
    "  --layout horse   RACEID馬番,指数[,順位], a line a runner with a figure\n"
    "  --layout race    RACEID,指数1[,順位1],指数2… in 馬番 order, empty fields\n"
    "                   for a runner without a figure\n"
    "  --race-id new    yyyymmdd 場 回 日 R (16 digits; 新仕様)\n"
    "  --race-id old    場 yy 回 日 R, 回 and 日 one hexadecimal digit each (旧仕様)\n"
    "  --race-id date   yyyymmdd 場 R\n"
    "場 is the JRA code: 01 札幌 02 函館 03 福島 04 新潟 05 東京 06 中山 07 中京\n"
    "08 京都 09 阪神 10 小倉. A card gives each runner's 馬番 (number, umaban,\n"
    "馬番) and its race: the date (日付; old form: its year), the venue (開催地,\n"
    "場所, 開催), 回 and 日 (columns meeting, kai, 回 or 開催回 and nichi, 日目,\n"
    "開催日目 or 日, or the venue as 2回阪神4日 or 2阪神4; not for the date\n"
    "form), the race number (R, or 11R after the venue); or a\n"
    "results site's race id (レースID, race-id: yyyy 場 回 日 R, 12 digits), read\n"
    "to the form asked for. --date, --venue, --kai, --nichi and --race give what\n"
    "a card lacks. A card that still lacks a part is refused whole (exit status\n"
    "65), the others are written. --output-dir DIR writes kestrova_yyyymmdd.csv\n"
    "there for each racing day, replacing a file of that name.\n"
    "  $ kestrova-form --format target --with-rank --entries tokyo.csv 2024.csv\n"
    "  202411100505041103,103.6,1\n");

}  // namespace kestrova::form
