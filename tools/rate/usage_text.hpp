// The texts of --help and --version.
#pragma once

#include <string>
#include <string_view>

#include "i18n/translate.hpp"
#include "lib/refusals/refusal_list.hpp"

namespace kestrova::rate {

// Adjacent literals join with nothing between them, so the line break after "writes" exists only
// because of its \n, here and in the texts below. The last line has no \n, so the text ends
// without a line break.
inline constexpr const char* kDescription = i18n::marked(
    "Rates the time of every race in CSV input on the speed index and writes\n"
    "each record with two more columns: index and refusal.");

// The text ends on the "Refusals" heading and a single line break because usageFooter() puts the
// list straight after it; anything added at the end would come between the heading and its list.
// The layout counts a full-width character as two cells: 距離 fills four, and twenty spaces then
// bring "metres" to the 36 cells that the continuation lines are indented by. The names, forms and
// limits are plain prose here, so a change in what is read has to be repeated by hand.
inline constexpr const char* kColumnsText = i18n::marked(
    "The header is the first of an input's first 10 lines that names the\n"
    "columns below; lines above it are passed through. A header line with tabs\n"
    "and no comma outside quotes makes the input tab-separated (see\n"
    "--delimiter); the output keeps the delimiter. The columns are found by\n"
    "name, in any order; English names in any case, Japanese names exactly,\n"
    "blanks around a cell or a value (space, tab, U+3000) ignored:\n"
    "  venue     開催地 場所 場名 開催 競馬場  京都, 5東京8, 1回東京2日, 東京11R,\n"
    "                                    東京競馬場, Tokyo...\n"
    "  going     馬場状態 馬場           良 稍重 重 不良, 稍 不, Firm Good\n"
    "                                    Yielding Soft, Standard Muddy Sloppy\n"
    "  surface   芝・ダート 芝ダ 芝・ダ  芝, ダート, ダ, ﾀﾞ, turf or dirt\n"
    "  distance  距離                    metres, 1600 or 1600m; without surface,\n"
    "                                    a course\n"
    "  minutes   分\n"
    "  seconds   秒\n"
    "  tenths    1/100                   tenths of a second\n"
    "or instead of surface and distance, or of minutes, seconds and tenths:\n"
    "  course    コース                  芝1600, ダ1200, ダート1800, 芝右 外1600m,\n"
    "                                    芝1600M\n"
    "  time      タイム 走破タイム 走破時計\n"
    "                                    1:33.5, 1.33.5, 0:01:33.5, 1分33秒5,\n"
    "                                    93.5 (seconds alone: 1:33.5), 1335,\n"
    "                                    598 (0:59.8, its leading 0 dropped)\n"
    "and, where the file has it:\n"
    "  finish    着順 着 position        取消 除外 中止 (and 出走取消, 競走除外,\n"
    "                                    競走中止): not run, never rated;\n"
    "                                    3(降) 3降 (降)3 1同 同1 read as placed\n"
    "Half-width katakana read as full width, full-width digits as ASCII ones.\n"
    "A header that names one of them twice is an error; --column picks the\n"
    "cell. A record shorter than the header is read with its missing fields\n"
    "empty and written padded to the header's width. Other columns are passed\n"
    "through; index and refusal columns of a rated file are rated anew in place.\n"
    "\n"
    "Each input is UTF-8 (with or without byte-order mark) or CP932 (Shift_JIS,\n"
    "as Excel saves CSV on Japanese Windows), told from its bytes; an input in\n"
    "neither is skipped. Output is in the encoding of the first input, with its\n"
    "byte-order mark. Standard input is read to its end before it is rated,\n"
    "unless --encoding is given. Under --encoding, a record whose bytes are\n"
    "not in that encoding is malformed-record.\n"
    "\n"
    "Refusals (with --japanese, the text after each):\n");

// The opening \n separates the examples from the refusal list they are appended to. In the printf
// commands \\n prints as a backslash and an n, so the reader's shell makes the line break. The
// sample rows show both outcomes: 京都 ends in "88.5," with an index and an empty refusal, 大井 in
// ",,venue-unknown" with the index empty. These results are typed in, not calculated, so they must
// be kept in step with the engine's answers.
inline constexpr const char* kExamplesText = i18n::marked(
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
    "  The horses of one race, copied from a web page without its heading:\n"
    "  $ kestrova-rate --venue 東京 --going 良 --course 芝1600 horses.tsv\n"
    "\n"
    "Exit status: 0 every record rated or refused by the engine, 64 bad usage\n"
    "(also a race-level option for a column the input has), 65 malformed\n"
    "records, header errors or inputs in neither encoding, 66 an input could\n"
    "not be opened or read, 74 the output could not be written.");

// The refusal list, from the one table of refusals; the record limit in MiB
// where it is told.
inline std::string refusalList() {
    // The shift divides by 1048576 and drops the remainder: a limit of 16777216 bytes would print
    // as 16, one below 1 MiB as 0. Taking it from the reader's constant keeps the help in step
    // with the limit. The call below needs its kestrova:: because the plain name would find this
    // function instead.
    const std::string note = i18n::message(" (over {1} MiB)", {std::to_string(csv::Reader::kMaxRecordBytes >> 20)});
    return kestrova::refusalList({.formRefusals = false, .japanese = true, .meaningColumn = 21, .malformedNote = note});
}

// Translation happens on each call, since the constants are only marked. The list goes in as
// refusalList() returns it, between the heading that introduces it and the examples.
inline std::string usageFooter() {
    return i18n::translate(kColumnsText) + refusalList() + i18n::translate(kExamplesText);
}

}  // namespace kestrova::rate
