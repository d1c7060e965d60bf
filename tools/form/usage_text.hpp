// The texts of --help, in English as the catalogue's keys; main translates
// them and fills in the lists made from the tool's own tables.
#pragma once

#include "i18n/translate.hpp"

namespace kestrova::form {

inline constexpr const char* kDescription = i18n::marked(
    "Rates every past run in result files on the speed index, as kestrova-rate\n"
    "does, and writes one record per horse: its last, best and mean indices and\n"
    "their trend; for the field of a race (--entries, --horse) ranked and marked.");

// {1}: the output columns, {2}: the refusals, one a line.
inline constexpr const char* kFooter = i18n::marked(
    "Each input is a results table in any form kestrova-rate reads (the same\n"
    "columns, names, encodings and delimiters), one record a horse's run, with\n"
    "two more columns:\n"
    "  horse     馬名, or horse-id 血統登録番号: when both are there the\n"
    "            identifier tells the horses apart and the name is shown\n"
    "  date      日付 年月日 開催日: 2024/10/28, 2024-10-28, 20241028,\n"
    "            2024年10月28日; or three columns year 年, month 月, day 日.\n"
    "            24/10/28 is refused as ambiguous.\n"
    "Inputs need not be sorted: runs are ordered by date, and on one date the\n"
    "record read later is the later run.\n"
    "\n"
    "Columns: {1}\n"
    "  last, best   the index of the latest run and the highest of the last N\n"
    "  mean3        the mean of the last three (empty with fewer)\n"
    "  trend        last minus the mean of the up to three runs before it\n"
    "  indices      the last N indices, oldest first, parted by /\n"
    "  rank, mark   with a field: 1 for the highest; ties share a rank; ◎ for\n"
    "               rank 1, ○ for the rest of the top third of the field\n"
    "Only rated runs that pass --surface, --distance/--within and --since count\n"
    "for the figures and rated; runs counts every rated run of the horse.\n"
    "Output is UTF-8, or the encoding --encoding names; with --format text an\n"
    "aligned table with the indices drawn as ▁▂▃▄▅▆▇█.\n"
    "\n"
    "Refused runs count for nothing but their refusal; the count of each goes\n"
    "to standard error at the end. Refusals:\n"
    "{2}"
    "\n"
    "Example:\n"
    "  $ kestrova-form --horse キタノカゼ results.csv\n"
    "  horse,runs,rated,last,last-date,last-course,best,best-date,mean3,trend,indices,rank,mark\n"
    "  キタノカゼ,4,4,103.6,2024-11-10,東京芝1600,103.6,2024-11-10,99.7,8.6,89.6/95.5/99.9/103.6,1,◎\n"
    "\n"
    "Exit status: 0 every run rated or refused, 64 bad usage, 65 malformed\n"
    "records, header errors or inputs in neither encoding, 66 an input could\n"
    "not be opened or read, 74 the output could not be written.");

}  // namespace kestrova::form
