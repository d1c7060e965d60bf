// The texts of --help and --version.
#pragma once

#include <string_view>

namespace kestrova::rate {

inline constexpr std::string_view kDescription =
    "Rates the time of every race in CSV input on the speed index and writes\n"
    "each record with two more columns: index and refusal.";

inline constexpr std::string_view kFooter =
    "The first record of each input is its header. The columns are found by\n"
    "name, in any order, in English or as the window captions them:\n"
    "  venue     開催地      one of the ten racecourses, e.g. 京都\n"
    "  going     馬場状態    良, 稍重, 重 or 不良\n"
    "  surface   芝・ダート  芝, ダート, turf or dirt\n"
    "  distance  距離        metres\n"
    "  minutes   分\n"
    "  seconds   秒\n"
    "  tenths    1/100       tenths of a second\n"
    "Other columns are passed through unchanged. A record without an index\n"
    "says why in refusal.\n"
    "\n"
    "Example:\n"
    "  $ printf '開催地,馬場状態,芝・ダート,距離,分,秒,1/100\\n京都,良,芝,2000,2,0,3\\n' | kestrova-rate\n"
    "  開催地,馬場状態,芝・ダート,距離,分,秒,1/100,index,refusal\n"
    "  京都,良,芝,2000,2,0,3,88.5,\n"
    "\n"
    "Exit status: 0 every record rated or refused by the engine, 64 bad usage,\n"
    "65 malformed records or header errors, 66 an input could not be opened\n"
    "or read, 74 the output could not be written.";

}  // namespace kestrova::rate
