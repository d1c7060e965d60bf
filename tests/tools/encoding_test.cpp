// The encoding library: UTF-8 checked to the byte, CP932 converted by the
// platform, and whole inputs told apart however they are read.
#include "lib/table/encoding/encoding.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if !defined(_WIN32)
#include <iconv.h>
#endif

#include "lib/table/encoding/converter.hpp"
#include "lib/table/encoding/detect.hpp"
#include "lib/table/encoding/utf8_check.hpp"

namespace {

using namespace kestrova::encoding;
using namespace std::string_view_literals;

struct Utf8Case {
    const char* name;
    std::string_view text;
    std::size_t valid;
    bool incomplete;
};

const Utf8Case kUtf8Cases[] = {
    {"Empty", ""sv, 0, false},
    {"Ascii", "venue,going\n"sv, 12, false},
    {"Japanese", "京都,良"sv, 10, false},
    {"FourBytes", "a\xF0\x9F\x90\x8E"sv, 5, false},
    {"LoneContinuation", "ab\x80"sv, 2, false},
    {"OverlongTwoBytes", "\xC0\xAF"sv, 0, false},
    {"OverlongThreeBytes", "x\xE0\x80\xAF"sv, 1, false},
    {"Surrogate", "\xED\xA0\x80"sv, 0, false},
    {"AboveMaximum", "\xF4\x90\x80\x80"sv, 0, false},
    {"CutOffAtEnd", "京\xE9\x83"sv, 3, true},
    {"CutOffLeadAtEnd", "京,\xE3"sv, 4, true},
    {"CutOffBeforeAscii", "\xE9\x83,"sv, 0, false},
    {"Cp932Bytes", "\x8B\x9E\x93\x73"sv, 0, false},
    {"AsciiRunThenFault", "0123456789abcdef\xFF"sv, 16, false},
};

class Utf8Check : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Check, FindsTheFirstFault) {
    const Utf8Scan s = scanUtf8(GetParam().text);
    EXPECT_EQ(s.valid, GetParam().valid);
    EXPECT_EQ(s.incomplete, GetParam().incomplete);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8Check, testing::ValuesIn(kUtf8Cases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A stray byte anywhere in a long mix of ASCII and three-byte characters,
// so that it falls at every place of a block and of a character: the fault
// is the start of the character it spoils.
TEST(Utf8CheckLong, FaultFoundWhereverItFalls) {
    std::string text;
    std::vector<std::size_t> starts;  // where each character starts
    while (text.size() < 100) {
        for (const std::string_view piece : {"京都"sv, ","sv, "良"sv, ",2000,1,33,5\n"sv, "ダート"sv}) {
            for (std::size_t i = 0; i < piece.size(); i += static_cast<unsigned char>(piece[i]) < 0x80 ? 1u : 3u) {
                starts.push_back(text.size() + i);
            }
            text += piece;
        }
    }
    ASSERT_TRUE(isUtf8(text));
    for (std::size_t k = 0; k < text.size(); ++k) {
        std::string spoiled = text;
        spoiled[k] = '\xFF';
        const std::size_t start = *std::prev(std::upper_bound(starts.begin(), starts.end(), k));
        EXPECT_EQ(scanUtf8(spoiled).valid, start) << k;
    }
}

struct NameCase {
    std::string_view name;
    std::optional<Encoding> encoding;
};

// The names Shift_JIS goes by are all CP932: Windows saves every one of them so.
const NameCase kNames[] = {
    {"utf-8", Encoding::Utf8},        {"UTF-8", Encoding::Utf8},
    {"utf8", Encoding::Utf8},         {"UTF8", Encoding::Utf8},
    {"cp932", Encoding::Cp932},       {"CP932", Encoding::Cp932},
    {"ms932", Encoding::Cp932},       {"MS932", Encoding::Cp932},
    {"windows-31j", Encoding::Cp932}, {"Windows-31J", Encoding::Cp932},
    {"shift_jis", Encoding::Cp932},   {"Shift_JIS", Encoding::Cp932},
    {"shift-jis", Encoding::Cp932},   {"SJIS", Encoding::Cp932},
    {"sjis", Encoding::Cp932},        {"utf-16", std::nullopt},
    {"euc-jp", std::nullopt},         {"shiftjis", std::nullopt},
    {"utf-8 ", std::nullopt},         {"", std::nullopt},
    {"cp9320", std::nullopt},
};

class EncodingNames : public testing::TestWithParam<NameCase> {};

TEST_P(EncodingNames, are_read_in_any_ascii_case) {
    EXPECT_EQ(encodingNamed(GetParam().name), GetParam().encoding) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Given, EncodingNames, testing::ValuesIn(kNames));

TEST(Converter, Cp932ToUtf8AndBack) {
    const std::string_view cp932 = "\x8B\x9E\x93\x73,\x97\xC7,\x8E\xC5,\xB1"sv;  // 京都,良,芝,ｱ
    Converter toUtf8(Encoding::Cp932, Encoding::Utf8);
    Converter toCp932(Encoding::Utf8, Encoding::Cp932);
    std::string utf8;
    ASSERT_EQ(toUtf8.convert(cp932, utf8), std::nullopt);
    EXPECT_EQ(utf8, "京都,良,芝,ｱ");
    std::string back;
    ASSERT_EQ(toCp932.convert(utf8, back), std::nullopt);
    EXPECT_EQ(back, cp932);
}

TEST(Converter, FaultIsNamedByOffsetAndOutputLeftAlone) {
    Converter toUtf8(Encoding::Cp932, Encoding::Utf8);
    std::string out = "kept";
    EXPECT_EQ(toUtf8.convert("ab\x8B\x9E\x81", out), std::optional<std::size_t>(4));  // cut-off lead byte
    EXPECT_EQ(toUtf8.convert("ab\xA0z", out), std::optional<std::size_t>(2));         // 0xA0 is no character
    EXPECT_EQ(out, "kept");
}

TEST(Converter, ReplacesWhatTheTargetCannotHold) {
    Converter toCp932(Encoding::Utf8, Encoding::Cp932);
    std::string out;
    EXPECT_EQ(toCp932.convertReplacing("馬\xF0\x9F\x90\x8E,1", out), 1u);  // a horse emoji has no CP932 form
    EXPECT_EQ(out, "\x94\x6E?,1");
}

// Hands out a text in pieces of a few bytes, and starts over on rewind.
struct PieceReader {
    std::string_view text;
    std::size_t piece;
    std::size_t at = 0;
    std::size_t rewinds = 0;
    std::size_t read(std::span<char> out) {
        const std::size_t n = std::min({piece, out.size(), text.size() - at});
        std::memcpy(out.data(), text.data() + at, n);
        at += n;
        return n;
    }
};

struct DetectCase {
    const char* name;
    std::string_view text;
    std::optional<Encoding> encoding;
    std::size_t faultLine;
};

const DetectCase kDetectCases[] = {
    {"Empty", ""sv, Encoding::Utf8, 0},
    {"AsciiOnly", "venue\n1\n"sv, Encoding::Utf8, 0},
    {"Utf8WithMark", "\xEF\xBB\xBF京都\n"sv, Encoding::Utf8, 0},
    {"Cp932", "venue\n\x8B\x9E\x93\x73\n\x8D\xE3\x90\x5F\n"sv, Encoding::Cp932, 0},
    {"HalfWidthKatakanaIsCp932", "\xBC\xDD\xBA\n"sv, Encoding::Cp932, 0},
    // ⅰ髙黑: lead bytes FA to FC, the IBM extensions Excel writes for 髙 and the like.
    {"Cp932LeadBytesFaToFc", "\xFA\x40\xFB\xFC\xFC\x4B\n"sv, Encoding::Cp932, 0},
    {"NeitherFaultOnUtf8Line", "京都\n東京\nab\xFF\n"sv, std::nullopt, 3},
    {"NeitherFaultOnCp932Line", "\x8B\x9E\x93\x73\n\x8D\xE3\n\xA0\n"sv, std::nullopt, 3},
};

class Detect : public testing::TestWithParam<std::tuple<DetectCase, std::size_t>> {};

TEST_P(Detect, SameAnswerHoweverTheBytesArrive) {
    const auto& [c, piece] = GetParam();
    PieceReader r{c.text, piece};
    const Detection d = detectEncoding([&](std::span<char> out) { return r.read(out); },
                                       [&] {
                                           r.at = 0;
                                           ++r.rewinds;
                                       });
    EXPECT_EQ(d.encoding, c.encoding);
    EXPECT_EQ(d.faultLine, c.faultLine);
    if (c.encoding == Encoding::Utf8) {
        EXPECT_EQ(r.rewinds, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, Detect,
                         testing::Combine(testing::ValuesIn(kDetectCases), testing::Values(1, 2, 3, 4096)),
                         [](const auto& tested) {
                             return std::string(std::get<0>(tested.param).name) + "_" +
                                    std::to_string(std::get<1>(tested.param));
                         });

// A file read in whole pieces of 256 KiB, the first of them without a line
// feed and ending on the lead byte of 髙: the character is whole across the
// two reads, and the file is CP932.
TEST(DetectAcrossPieces, cp932_character_split_by_the_first_read_is_whole) {
    constexpr std::size_t kPiece = std::size_t{1} << 18;
    const std::string text = std::string(kPiece - 1, 'x') + "\xFB\xFC,\x8B\x9E\x93\x73\n";
    PieceReader r{text, kPiece};
    const Detection d = detectEncoding([&](std::span<char> out) { return r.read(out); }, [&] { r.at = 0; });
    EXPECT_EQ(d.encoding, Encoding::Cp932);
    EXPECT_EQ(d.faultLine, 0u);
}

#if !defined(_WIN32)

// What iconv itself makes of a whole CP932 text, or nothing when it refuses it.
std::optional<std::string> byIconv(std::string_view text) {
    const iconv_t cd = ::iconv_open("UTF-8", "CP932");
    std::string out(text.size() * 3 + 1, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    const bool ok = ::iconv(cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1);
    ::iconv_close(cd);
    if (!ok) return std::nullopt;
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

// Every two-byte sequence, alone and between ASCII, each half-width kana,
// a first byte cut off at the end and bytes CP932 leaves unused: the
// converter gives iconv's bytes, or refuses where iconv refuses.
TEST(Converter, Cp932GivesWhatIconvGivesForEverySequence) {
    std::vector<std::string> texts{"", "\x81", "A\x81", "\xA0", "\xFD\xFE\xFF", "\x80", "\xB1\xDD\xDF", "\x82"};
    for (int lead = 0x80; lead < 0x100; ++lead) {
        for (int trail = 0; trail < 0x100; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            texts.push_back(pair);
            texts.push_back("a," + pair + "\"\n");
        }
    }
    Converter toUtf8(Encoding::Cp932, Encoding::Utf8);
    for (const std::string& text : texts) {
        std::string out = "kept";
        const auto fault = toUtf8.convert(text, out);
        const auto expected = byIconv(text);
        ASSERT_EQ(fault.has_value(), !expected.has_value()) << testing::PrintToString(text);
        ASSERT_EQ(out, "kept" + expected.value_or("")) << testing::PrintToString(text);
        ASSERT_EQ(toUtf8.check(text), fault) << testing::PrintToString(text);
    }
}
#endif

// A stray byte anywhere in a long mix of ASCII and two-byte characters, so
// that it falls at every place of a 16-byte step and of a character (a lead
// ending a step, its trail the next one's first byte): the check names the
// fault convert() names.
TEST(Converter, Cp932CheckFindsTheFaultConvertFinds) {
    std::string text;
    while (text.size() < 100) {
        for (const std::string_view piece : {"\x8B\x9E\x93\x73"sv, ","sv, "\x97\xC7"sv, ",2000,1,33,5\n"sv, "\xB1"sv,
                                             "\x83\x5F\x81\x5B\x83\x67"sv}) {  // 京都 良 ｱ ダート
            text += piece;
        }
    }
    Converter toUtf8(Encoding::Cp932, Encoding::Utf8);
    std::string out;
    ASSERT_EQ(toUtf8.check(text), std::nullopt);
    for (std::size_t k = 0; k < text.size(); ++k) {
        for (const char stray : {'\xFF', '\x81'}) {
            std::string spoiled = text;
            spoiled[k] = stray;
            EXPECT_EQ(toUtf8.check(spoiled), toUtf8.convert(spoiled, out)) << k;
            out.clear();
        }
    }
}

}  // namespace
