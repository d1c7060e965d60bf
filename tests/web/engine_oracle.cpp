// Writes race entries and what the native engine makes of them, one JSON
// object a line, for comparing another build of the engine against it.
// Usage: kestrova_web_oracle COUNT SEED OUT.jsonl
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "json_text.hpp"
#include "kestrova/decimal_separator.hpp"
#include "kestrova/race_keys.hpp"
#include "kestrova/refusals.hpp"
#include "kestrova/speed_index.hpp"

namespace {

using Random = std::mt19937_64;

// One generated input: the race texts and the decimal separator the engine is asked to read them
// with. randomCase fills it, expectedOf runs the engine on it and lineOf writes both as one line.
struct Case {
    kestrova::RaceEntry entry;
    // Kept as raw text, not as a DecimalSeparator, because some of the generated ones are refused
    // when that type is built.
    std::string separator;
};

using kestrova::web::jsonString;

// Gives a number from 0 to n - 1; n must not be 0, as the remainder would be undefined. The
// standard fixes the output of mt19937_64, while the mapping of std::uniform_int_distribution is
// left to each library, so a plain remainder is used here.
std::size_t below(Random& r, std::size_t n) {
    return static_cast<std::size_t>(r() % n);
}

// Draws 0 to 99, so 3 percent means 0, 1 or 2. It takes one draw whatever the answer, and adding
// or moving a call changes every later case of the same seed.
bool chance(Random& r, int percent) {
    return below(r, 100) < static_cast<std::size_t>(percent);
}

// Returns a reference into the pool, which must not be empty. Many callers pass a temporary
// vector, so the result has to be copied or joined within the same expression.
template <typename T>
const T& pick(Random& r, const std::vector<T>& pool) {
    return pool[below(r, pool.size())];
}

// Leading zeros can occur, and n = 0 gives an empty text.
std::string digits(Random& r, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + below(r, 10));
    return s;
}

// The full-width forms a Japanese IME types.
std::string fullWidth(std::string_view s) {
    std::string out;
    for (const char c : s) {
        if (c >= '0' && c <= '9') {
            out += "\xEF\xBC";
            // The full-width digits are EF BC 90 to EF BC 99 in UTF-8, so '7' becomes EF BC 97.
            out += static_cast<char>(0x90 + (c - '0'));
        } else if (c == '.') {
            out += "．";
        } else if (c == ',') {
            out += "，";
        } else if (c == '-') {
            out += "－";
        } else if (c == '+') {
            out += "＋";
        } else {
            // The loop goes byte by byte. Bytes of characters that are already multi-byte match no
            // ASCII test and pass through whole.
            out += c;
        }
    }
    return out;
}

const std::vector<std::string> kOddSeparators = {".", ",", "٫", "．", "，"};

// A number text around [low, high], in one of the forms people type or
// paste, right or wrong.
std::string numberText(Random& r, long low, long high, std::string_view sep) {
    // Both ends count: 1 to 4000 gives a span of 4000, and low plus 0 to 3999 stays within the
    // range.
    const long span = high - low + 1;
    std::string s = std::to_string(low + static_cast<long>(below(r, static_cast<std::size_t>(span))));
    switch (below(r, 12)) {
        case 0:
        case 1:
        case 2:
        case 3: break;  // plain whole number
        case 4: s += std::string(sep) + digits(r, 1 + below(r, 3)); break;
        // This separator may differ from the one the engine is given, which yields texts such as
        // "1600,5" read with a full stop.
        case 5: s += pick(r, kOddSeparators) + digits(r, 1 + below(r, 2)); break;
        // The second count can be 0, leaving a long number that ends in its separator.
        case 6: s = digits(r, 1 + below(r, 30)) + std::string(sep) + digits(r, below(r, 30)); break;
        // Up to 329 zeros precede the first random digit, which reaches below the smallest double,
        // about 4.9e-324.
        case 7: s = "0" + std::string(sep) + std::string(below(r, 330), '0') + digits(r, 1 + below(r, 20)); break;
        // 300 to 319 digits lie on both sides of the largest double, about 1.8e308.
        case 8: s = digits(r, 300 + below(r, 20)); break;
        case 9: s = std::string(sep) + digits(r, 1 + below(r, 3)); break;
        case 10: s += std::string(sep); break;
        // Just under the range: low = 0 gives -1 to -3, and low = 1 gives 0 to -2.
        default: s = std::to_string(low - 1 - static_cast<long>(below(r, 3))); break;
    }
    // The sign goes on before the widening, so "-12" can turn into "－１２" as a whole. A number that
    // is already negative can get a second sign.
    if (chance(r, 10)) s = pick(r, std::vector<std::string>{"-", "+", "−", "－", "＋"}) + s;
    if (chance(r, 15)) s = fullWidth(s);
    if (chance(r, 8)) s = pick(r, std::vector<std::string>{" ", "\t", "　"}) + s;
    if (chance(r, 8)) s += pick(r, std::vector<std::string>{" ", "\t", "　"});
    if (chance(r, 3)) {
        // Replaces all that was built above. The literals holding hex escapes are split because an
        // escape takes in every hex digit after it: "\xA0" followed directly by 1 would be read as
        // \xA01.
        s = pick(r, std::vector<std::string>{"", "abc", "1e3", "1_0", "١٢", "--1", "1-", ".", ",", "0x10", "1 2", "inf",
                                             "nan",
                                             "\xC2\xA0"
                                             "1",
                                             "1"
                                             "\xEF\xBC\x8E"
                                             "5"});
    }
    return s;
}

const std::vector<std::string> kOddVenues = {"", " ", "京都 ", " 京都", "大井", "東京\t", "ＫＹＯＴＯ", "京"};
const std::vector<std::string> kOddGoings = {"", " ", "良 ", "やや重", "重馬場", "稍"};

// The usual names come from the engine's own table, so a venue added there is drawn here without a
// change.
std::string venueText(Random& r) {
    if (chance(r, 88))
        return std::string(
            pick(r, std::vector<std::string_view>(kestrova::kVenueTexts.begin(), kestrova::kVenueTexts.end())));
    return pick(r, kOddVenues);
}

std::string goingText(Random& r) {
    if (chance(r, 88))
        return std::string(
            pick(r, std::vector<std::string_view>(kestrova::kGoingTexts.begin(), kestrova::kGoingTexts.end())));
    return pick(r, kOddGoings);
}

// Mostly races as they are run, so that the floor and the display text see
// ordinary values; the rest strays anywhere.
Case randomCase(Random& r) {
    Case c;
    // The rare second pool holds empty, longer and otherwise unlikely separators, for the error
    // branch of expectedOf.
    c.separator =
        chance(r, 97) ? pick(r, kOddSeparators) : pick(r, std::vector<std::string>{"", "5", "ab", "+", " ", "٫٫"});
    // Number texts are typed with the separator as the engine reads it.
    std::string sep = c.separator;
    if (sep == "，") sep = ",";
    if (sep == "．") sep = ".";
    c.entry.basyo = venueText(r);
    c.entry.jyoutai = goingText(r);
    c.entry.siba = chance(r, 50) ? kestrova::Surface::Turf : kestrova::Surface::Dirt;
    // Ordinary races: 1000 to 3600 in steps of 100, 0 to 3 minutes, 0 to 59 seconds and 0 to 9
    // tenths.
    if (chance(r, 60)) {
        c.entry.kyori = std::to_string(1000 + 100 * below(r, 27));
        c.entry.fun = std::to_string(below(r, 4));
        c.entry.byo = std::to_string(below(r, 60));
        c.entry.ss = std::to_string(below(r, 10));
        if (chance(r, 5)) c.entry.ss.clear();
        return c;
    }
    c.entry.kyori = chance(r, 3) ? "" : numberText(r, 1, 4000, sep);
    // The upper ends of 6 minutes, 60 seconds and 10 tenths go one past what a clock shows, so the
    // limits themselves are drawn too.
    c.entry.fun = chance(r, 10) ? "" : numberText(r, 0, 6, sep);
    c.entry.byo = chance(r, 10) ? "" : numberText(r, 0, 60, sep);
    c.entry.ss = chance(r, 10) ? "" : numberText(r, 0, 10, sep);
    return c;
}

// Only std::invalid_argument counts as a refused separator; another exception would pass through
// and end the run.
std::optional<kestrova::DecimalSeparator> separatorOf(const std::string& text) {
    try {
        return kestrova::DecimalSeparator(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// Gives one of three objects, with the key "error", "text" or "refusal". The separator is settled
// first, since without one the engine can't be called.
std::string expectedOf(const Case& c) {
    const auto sep = separatorOf(c.separator);
    if (!sep) return R"({"error":"separator"})";
    const kestrova::SpeedIndexResult result = kestrova::calculateSpeedIndex(c.entry, *sep);
    if (result.hasIndex()) return R"({"text":)" + jsonString(result.displayText()) + "}";
    // failure() is read only after hasIndex() has said no, as it is dereferenced here without a
    // check.
    return R"({"refusal":)" + jsonString(kestrova::refusalName(*result.failure())) + "}";
}

// The numbers stay JSON strings, so that "", "05" and full-width digits reach the reader exactly
// as the engine got them.
std::string lineOf(const Case& c) {
    const kestrova::RaceEntry& e = c.entry;
    return R"({"entry":{"venue":)" + jsonString(e.basyo) + R"(,"going":)" + jsonString(e.jyoutai) + R"(,"surface":)" +
           (e.siba == kestrova::Surface::Turf ? R"("turf")" : R"("dirt")") + R"(,"distance":)" + jsonString(e.kyori) +
           R"(,"minutes":)" + jsonString(e.fun) + R"(,"seconds":)" + jsonString(e.byo) + R"(,"tenths":)" +
           jsonString(e.ss) + R"(},"separator":)" + jsonString(c.separator) + R"(,"expected":)" + expectedOf(c) + "}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: kestrova_web_oracle COUNT SEED OUT.jsonl\n";
        return 2;
    }
    const unsigned long count = std::stoul(argv[1]);
    Random random(std::stoull(argv[2]));
    std::ofstream out(argv[3], std::ios::binary);
    // One generator runs through all cases, so a larger COUNT with the same seed only adds lines
    // at the end.
    for (unsigned long i = 0; i < count; ++i) out << lineOf(randomCase(random));
    // Closing flushes the buffer, so the test after it sees late write errors as well as a file
    // that never opened.
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
