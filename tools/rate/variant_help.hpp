// The --help text of --variant: its columns, its method, its rounding and
// a day worked by hand.
#pragma once

#include "i18n/translate.hpp"

namespace kestrova::rate {

// Holds the --help text for --variant as a single literal wrapped in i18n::marked. It restates
// rules that the code carries out elsewhere, so a change to the column names, the three-race
// minimum (kRacesForVariant), the pooling, the rounding or the choice of figure has to be made
// here too. The worked numbers must be recomputed with them: -3, -6, 0 and -2 sort to -6, -3, -2,
// 0, whose middle pair averages -2.5, and 95 - (-2.5) gives 97.5. Column alignment is made with
// spaces inside the literal.
inline constexpr const char* kVariantText = i18n::marked(
    "\n"
    "The day's track variant (馬場差), with --variant: two more columns follow\n"
    "refusal, variant and adjusted. The inputs are read twice, the first time\n"
    "to tally each race; only a few numbers a race are kept between the two.\n"
    "The columns it needs beside the ones above:\n"
    "  date      日付 年月日 開催日       2024/10/27, 2024-10-27, 20241027,\n"
    "                                    2024年10月27日; or three columns\n"
    "            year 年, month 月, day 日\n"
    "  race      R レース レース番号      11 or 11R; or instead\n"
    "  race-id   レースID                 one text a race\n"
    "and, where the file has them (the class from class, else from race-name):\n"
    "  class     クラス                   新馬 (メイクデビュー), 未勝利, 1勝クラス\n"
    "  race-name レース名                 (500万下), 2勝クラス (1000万下),\n"
    "                                    3勝クラス (1600万下), オープン OP リステッド\n"
    "                                    L, G3 GⅢ GIII, G2 GⅡ GII, G1 GⅠ GI,\n"
    "                                    as in 2歳未勝利 or 天皇賞(秋)(G1)\n"
    "  weight    斤量                     kilograms carried, for --weight-base\n"
    "The method:\n"
    "  1. A race is the records of one date, venue and race number (or race\n"
    "     id). Its figure is the mean index of the horses placed 1 to 3 (all\n"
    "     of them on a dead heat); without a finish column, of its three best\n"
    "     indices. A race of fewer than three has none. A record read twice\n"
    "     counts once for the figure; every record is still written.\n"
    "  2. A class's par is the median figure of its races over all inputs. A\n"
    "     class of fewer than 20 figures is pooled with the classes one step\n"
    "     below and above it, then two steps, until the pool has 20. A race\n"
    "     whose class cannot be read has no par; when no race's class can be\n"
    "     read, every race is of one class.\n"
    "  3. The variant of a day, for each date, venue and surface, is the median\n"
    "     of (figure - par) over its races; none with fewer than 3. Jump races\n"
    "     have none.\n"
    "  4. adjusted = index - variant, and with --weight-base KG --per-kg POINTS\n"
    "     + (weight - KG) x POINTS; none where a part is missing.\n"
    "  Variant and adjusted are rounded half away from zero to one decimal, on\n"
    "  the value's 15-digit form, the form the index is shown in: 95.75 is 95.8,\n"
    "  -2.25 is -2.3. A refused record shows its day's variant, no adjusted.\n"
    "  --variant-file FILE (columns date, venue, surface, variant): the days in\n"
    "  it take the file's variant, the others are worked out. With\n"
    "  --write-variant-file FILE the days' variants are written as such a file;\n"
    "  read back with the same options, it gives the same adjusted indices.\n"
    "Worked by hand: three races on 京都 turf on 2024/10/26 with figures 99, 101\n"
    "and 95 where the par is 97 are 2, 4 and -2 over par: the variant is their\n"
    "median, 2.0, and a winner's index of 100 is adjusted to 98.0. Four races\n"
    "-3, -6, 0 and -2 over par: the median of an even count is the mean of the\n"
    "middle two, (-3 + -2) / 2 = -2.5, and 95 is adjusted to 97.5.\n"
    "  $ kestrova-rate --variant 2024.csv > 2024-rated.csv\n"
    "  $ kestrova-rate --variant-file 馬場差.csv --weight-base 55 --per-kg 0.5 2024.csv\n");

}  // namespace kestrova::rate
