// The texts of --help and --version.
#pragma once

#include <string>
#include <string_view>

#include "csv/reader.hpp"

namespace kestrova::rate {

inline constexpr std::string_view kDescription =
    "Rates the time of every race in CSV input on the speed index and writes\n"
    "each record with two more columns: index and refusal.";

inline constexpr std::string_view kColumnsText =
    "The first record of each input is its header. The columns are found by\n"
    "name, in any order; English names in any case, Japanese names exactly:\n"
    "  venue     開催地 場所 場名 開催   京都, 5東京8, 1回東京2日, Tokyo...\n"
    "  going     馬場状態 馬場           良 稍重 重 不良, 稍 不, Firm Good\n"
    "                                    Yielding Soft, Standard Muddy Sloppy\n"
    "  surface   芝・ダート 芝ダ 芝・ダ  芝, ダート, ダ, turf or dirt\n"
    "  distance  距離                    metres; without surface, a course\n"
    "  minutes   分\n"
    "  seconds   秒\n"
    "  tenths    1/100                   tenths of a second\n"
    "or instead of surface and distance, or of minutes, seconds and tenths:\n"
    "  course    コース                  芝1600, ダ1200, ダート1800, 芝右 外1600m\n"
    "  time      タイム 走破タイム       1:33.5, 58.9 or 1335 (1:33.5)\n"
    "A header that gives one of them twice is an error. Other columns are\n"
    "passed through; index and refusal columns of a rated file are rated anew\n"
    "in place.\n"
    "\n"
    "Each input is UTF-8 (with or without byte-order mark) or CP932 (Shift_JIS,\n"
    "as Excel saves CSV on Japanese Windows), told from its bytes; an input in\n"
    "neither is skipped. Output is in the encoding of the first input, with its\n"
    "byte-order mark. Standard input is read to its end before it is rated,\n"
    "unless --encoding is given.\n"
    "\n"
    "Refusals: venue-missing, going-missing, distance-missing, time-out-of-range,\n"
    "time-not-number, distance-invalid; venue-unknown, going-unknown (a name the\n"
    "table does not know; see --window-fallback); bad-surface (also 障, jump\n"
    "races), wrong-field-count, malformed-record (broken quoting, or longer than\n";

inline constexpr std::string_view kExamplesText =
    "\n"
    "Examples:\n"
    "  $ printf '開催地,馬場状態,芝・ダート,距離,分,秒,1/100\\n京都,良,芝,2000,2,0,3\\n' | kestrova-rate\n"
    "  開催地,馬場状態,芝・ダート,距離,分,秒,1/100,index,refusal\n"
    "  京都,良,芝,2000,2,0,3,88.5,\n"
    "\n"
    "  An Excel file saved on Japanese Windows, rated in its own encoding:\n"
    "  $ kestrova-rate 2024.csv > 2024-rated.csv\n"
    "  $ iconv -f CP932 -t UTF-8 2024-rated.csv\n"
    "  馬名,開催地,馬場状態,芝・ダート,距離,分,秒,1/100,index,refusal\n"
    "  ミス\"ラッキー\",京都,良,芝,2000,2,0,3,88.5,\n"
    "  テスト,大井,良,ダート,1200,1,12,5,,venue-unknown\n"
    "\n"
    "  A result table with course and time texts:\n"
    "  $ printf '開催,馬場,コース,タイム\\n5東京8,稍,芝1600,1:33.5\\n' | kestrova-rate\n"
    "  開催,馬場,コース,タイム,index,refusal\n"
    "  5東京8,稍,芝1600,1:33.5,104.4,\n"
    "\n"
    "Exit status: 0 every record rated or refused by the engine, 64 bad usage,\n"
    "65 malformed records, header errors or inputs in neither encoding, 66 an\n"
    "input could not be opened or read, 74 the output could not be written.";

// The footer of --help, with the record limit in MiB.
inline std::string usageFooter() {
    return std::string(kColumnsText) + std::to_string(csv::Reader::kMaxRecordBytes >> 20) + " MiB).\n" +
           std::string(kExamplesText);
}

}  // namespace kestrova::rate
