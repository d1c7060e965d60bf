// The texts of --help, in English as the catalogue's keys; main translates
// them and fills in the lists made from the tool's own tables.
#pragma once

#include "i18n/translate.hpp"

namespace kestrova::form {

// Holds the two English texts of --help, which serve as catalogue keys too: marked() returns the
// literal unchanged, so after an edit here a lookup misses and English is shown until the
// catalogue has the new wording. In the footer {2} has no line end of its own, so its value must
// end in one to keep the blank line before "Example:". The sample record follows the definitions
// above it and has to change with them: mean3 is (95.5 + 99.9 + 103.6) / 3 = 99.7, and trend is
// 103.6 less the mean of 89.6, 95.5 and 99.9, which is 95.0, giving 8.6.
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
    "            2024年10月28日; or three columns year 年, month 月, day 日 (a\n"
    "            year of two digits there is 20yy). 24/10/28 is refused as\n"
    "            ambiguous.\n"
    "Inputs need not be sorted: runs are ordered by date, and on one date the\n"
    "record read later is the later run. A run read twice (horse, date, venue,\n"
    "race number or race-id alike) counts once; two times for one run refuse\n"
    "both. Without horse-id a horse is its name with widths folded (ｽﾀｰ is\n"
    "スター), blanks removed and marks such as (外) □地 マル外 (父) dropped.\n"
    "\n"
    "Columns: {1}\n"
    "  last, best   the index of the latest run and the highest of the last N\n"
    "  mean3        the mean of the last three (empty with fewer)\n"
    "  trend        last minus the mean of the up to three runs before it\n"
    "  indices      the last N indices, oldest first, parted by /\n"
    "  rank, mark   with a field: 1 for the highest; ties share a rank; ◎ for\n"
    "               rank 1, ○ for the rest of the top third of the field\n"
    "  note         with a field, how the horse was found: by-id (horse-id),\n"
    "               by-name, ambiguous-name (horses of other identifiers share\n"
    "               the name: none taken, runs empty) or no-runs\n"
    "horse-id follows horse when an input has identifiers.\n"
    "Only rated runs that pass --surface, --distance/--within and --since count\n"
    "for the figures and rated; runs counts every rated run of the horse.\n"
    "CSV output is in the first input's encoding, byte-order mark and line\n"
    "ends, or as --output-encoding, --encoding or --bom say; with --format\n"
    "text an aligned table in UTF-8 with the indices drawn as ▁▂▃▄▅▆▇█.\n"
    "\n"
    "Refused runs count for nothing but their refusal; the count of each goes\n"
    "to standard error at the end. Refusals:\n"
    "{2}"
    "\n"
    "Example:\n"
    "  $ kestrova-form --horse キタノカゼ results.csv\n"
    "  horse,runs,rated,last,last-date,last-course,best,best-date,mean3,trend,indices,rank,mark,note\n"
    "  キタノカゼ,4,4,103.6,2024-11-10,東京芝1600,103.6,2024-11-10,99.7,8.6,89.6/95.5/99.9/103.6,1,◎,by-name\n"
    "\n"
    "Exit status: 0 every run rated or refused, 64 bad usage, 65 malformed\n"
    "records, header errors, inputs in neither encoding or an input without\n"
    "records, 66 an input could not be opened or read, 74 the output could not\n"
    "be written.");

}  // namespace kestrova::form
