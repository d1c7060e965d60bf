// The texts of --help, in English as the catalogue's keys; main translates
// them and fills in the lists made from the tool's own tables.
#pragma once

#include "i18n/translate.hpp"

namespace kestrova::backtest {

// Holds the two help texts as literals that double as look-up keys, so rewording one also means
// updating its key in the translations. {1} and {2} must survive any edit, and the list put in for
// {2} has to end its own last line, since only one newline stands between it and the example. The
// sample rows agree with the column notes: 87.5 coverage is 7 of 8 starters, 25.0 random-win is
// two races of four, and a roi of 125.0 is 250 yen back on 200 staked. Its heading line must
// follow any change to the columns.
inline constexpr const char* kDescription = i18n::marked(
    "Walks forward through result files a day at a time and measures how well\n"
    "each of kestrova-form's figures would have picked the winners, with only\n"
    "the runs before each race's day: one line a segment and figure.");

// {1}: the output columns, {2}: the refusals and records left out, one a line.
inline constexpr const char* kFooter = i18n::marked(
    "Each input is a results table as kestrova-form reads it (horse, date), with\n"
    "the race (race レース, or race-id レースID), the finishing position (finish\n"
    "着順) and, if given, the win odds (win-odds 単勝 オッズ) and popularity\n"
    "(popularity 人気). Races are walked in date order, those of one date in\n"
    "input order; each starter's figures are those kestrova-form works out from\n"
    "its runs before the race's date. 取消 and 除外 do not start; 中止 and 失格\n"
    "place after every finisher; 3(降) is third. A race counts for a figure when\n"
    "two or more starters have it.\n"
    "\n"
    "Columns: {1}\n"
    "  coverage     the share of starters with the figure\n"
    "  win, top3    the races whose top-rated horse won, or was in the first\n"
    "               three; k horses tied at the top count 1/k each\n"
    "  roi          100 yen on the top-rated horse, returned as a percentage of\n"
    "               the stakes, over the races whose winners' odds are given\n"
    "  rho          the mean Spearman correlation of figure and placing, over the\n"
    "               races with three or more starters with the figure\n"
    "  favourite-win, favourite-roi  the same for popularity 1\n"
    "  random-win   the mean of 100 / starters\n"
    "Percentages have one decimal, rho three; a cell is empty when no race\n"
    "gives it.\n"
    "\n"
    "Refused runs count for no figure; records left out are no starter. The\n"
    "count of each goes to standard error at the end:\n"
    "{2}"
    "\n"
    "Example:\n"
    "  $ kestrova-backtest results.csv\n"
    "  segment,figure,races,coverage,win,top3,roi,rho,favourite-win,favourite-roi,random-win\n"
    "  all,last,2,87.5,50.0,100.0,125.0,0.150,50.0,125.0,25.0\n"
    "  all,best,2,87.5,0.0,100.0,0.0,0.150,50.0,125.0,25.0\n"
    "  all,mean3,0,,,,,,,,\n"
    "\n"
    "Exit status: 0 every record read or refused, 64 bad usage, 65 malformed\n"
    "records, header errors or inputs in neither encoding, 66 an input could\n"
    "not be opened or read, 74 the output could not be written.");

}  // namespace kestrova::backtest
