// Feeds arbitrary bytes to the speed-index calculation as one race entry and
// checks what every result must satisfy, whatever the texts hold.
//
// Input: the first byte picks the surface (bit 0), the decimal separator
// (bits 1-2) and which full-width minus the widened copy uses (bit 3); the
// rest is split at '\n' into venue, going, distance, minutes, seconds and
// tenths, the last taking whatever remains. Missing texts are empty.

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "kestrova/display_text.hpp"
#include "kestrova/number_text.hpp"
#include "kestrova/race_keys.hpp"
#include "kestrova/speed_index.hpp"

namespace {

using kestrova::CalcFailure;
using kestrova::DecimalSeparator;
using kestrova::RaceEntry;
using kestrova::SpeedIndexResult;
using kestrova::Surface;

// ASCII, an Arabic decimal separator (two bytes) and the full-width comma,
// which the engine holds as ",": multi-byte separators take other paths.
constexpr std::array<std::string_view, 4> kSeparators{".", ",", "\xD9\xAB", "\xEF\xBC\x8C"};

struct Input {
    RaceEntry entry;
    std::size_t separatorChoice = 0;
    bool otherMinus = false;
};

// What the failure report prints; set once per input.
const Input* g_input = nullptr;

void printEscaped(const char* name, std::string_view text) {
    std::fprintf(stderr, "  %s = \"", name);
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\') {
            std::fputc(b, stderr);
        } else {
            std::fprintf(stderr, "\\x%02X", b);
        }
    }
    std::fprintf(stderr, "\"\n");
}

void printResult(const char* name, const SpeedIndexResult& r) {
    if (r.failure()) {
        std::fprintf(stderr, "  %s: %s\n", name, std::string(kestrova::calcFailureName(*r.failure())).c_str());
    } else {
        std::fprintf(stderr, "  %s: sisuu %.17g, display text:\n", name, r.sisuu());
        printEscaped("   ", r.displayText());
    }
}

[[noreturn]] void fail(const char* what, const SpeedIndexResult* r = nullptr, const SpeedIndexResult* other = nullptr) {
    std::fprintf(stderr, "speed_index_fuzz: %s\n", what);
    if (g_input) {
        const RaceEntry& e = g_input->entry;
        printEscaped("basyo", e.basyo);
        printEscaped("jyoutai", e.jyoutai);
        std::fprintf(stderr, "  siba = %s\n", e.siba == Surface::Turf ? "Turf" : "Dirt");
        printEscaped("kyori", e.kyori);
        printEscaped("fun", e.fun);
        printEscaped("byo", e.byo);
        printEscaped("ss", e.ss);
        printEscaped("separator", kSeparators[g_input->separatorChoice]);
    }
    if (r) printResult("result", *r);
    if (other) printResult("compared with", *other);
    std::abort();
}

void check(bool ok, const char* what, const SpeedIndexResult* r = nullptr, const SpeedIndexResult* other = nullptr) {
    if (!ok) fail(what, r, other);
}

Input parse(const std::uint8_t* data, std::size_t size) {
    Input in;
    if (size == 0) return in;
    const std::uint8_t flags = data[0];
    in.entry.siba = (flags & 1) ? Surface::Dirt : Surface::Turf;
    in.separatorChoice = (flags >> 1) & 3;
    in.otherMinus = (flags & 8) != 0;

    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string* texts[] = {&in.entry.basyo, &in.entry.jyoutai, &in.entry.kyori,
                            &in.entry.fun,   &in.entry.byo,     &in.entry.ss};
    constexpr std::size_t kTexts = std::size(texts);
    for (std::size_t i = 0; i < kTexts && !rest.empty(); ++i) {
        const std::size_t cut = (i + 1 < kTexts) ? rest.find('\n') : std::string_view::npos;
        texts[i]->assign(rest.substr(0, cut));
        rest = (cut == std::string_view::npos) ? std::string_view{} : rest.substr(cut + 1);
    }
    return in;
}

bool sameResult(const SpeedIndexResult& x, const SpeedIndexResult& y) {
    // Bitwise, so that the sign of a zero counts as a difference.
    return x.failure() == y.failure() &&
           std::bit_cast<std::uint64_t>(x.sisuu()) == std::bit_cast<std::uint64_t>(y.sisuu()) &&
           x.displayText() == y.displayText();
}

// ---- The order of refusals, derived from the number texts alone ----------

std::optional<CalcFailure> timeFieldFailure(const std::string& text, double lowest, double highest,
                                            DecimalSeparator sep) {
    double value = 0.0;
    if (!text.empty()) {
        const auto number = kestrova::readNumberText(text, sep);
        if (!number) return CalcFailure::TimeNotNumber;
        value = *number;
    }
    if (value < lowest || value > highest) return CalcFailure::TimeOutOfRange;
    return std::nullopt;
}

// The refusal the entry must get, or nothing when it passes every test up to
// the distance. A distance that passes can still be refused when the index
// overflows; checkRefusalOrder allows that only for a vanishing distance.
std::optional<CalcFailure> expectedFailure(const RaceEntry& e, DecimalSeparator sep) {
    if (e.basyo.empty()) return CalcFailure::VenueMissing;
    if (e.jyoutai.empty()) return CalcFailure::GoingMissing;
    if (e.kyori.empty()) return CalcFailure::DistanceMissing;
    if (auto f = timeFieldFailure(e.fun, 0.0, 5.0, sep)) return f;
    if (auto f = timeFieldFailure(e.byo, 0.0, 59.0, sep)) return f;
    if (auto f = timeFieldFailure(e.ss, 0.0, 9.0, sep)) return f;
    const auto distance = kestrova::readNumberText(e.kyori, sep);
    if (!distance || *distance == 0.0) return CalcFailure::DistanceInvalid;
    return std::nullopt;
}

void checkRefusalOrder(const RaceEntry& e, DecimalSeparator sep, const SpeedIndexResult& r) {
    const auto expected = expectedFailure(e, sep);
    if (expected) {
        check(r.failure() == expected, "refused for another reason than the first failed test, or not refused", &r);
        return;
    }
    if (r.hasIndex()) return;
    check(r.failure() == CalcFailure::DistanceInvalid, "a valid entry refused", &r);
    // Race time is at most about 360 s, so only a distance near the smallest
    // doubles can drive the pace, and so the index, past the largest double.
    const double distance = *kestrova::readNumberText(e.kyori, sep);
    check(std::fabs(distance) < 1e-290, "a finite index refused as not finite", &r);
}

// ---- Number texts, read by a route of their own ----------------------------

// How a number text made of ASCII (and the separator) must read: blanks, an
// optional sign, digits with at most one separator. The outer nothing means
// the text holds other bytes, which the full-width check covers instead.
std::optional<std::optional<double>> asciiReading(std::string_view text, std::string_view sep) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i).starts_with(sep)) {
            i += sep.size() - 1;
        } else if (static_cast<unsigned char>(text[i]) >= 0x80) {
            return std::nullopt;
        }
    }
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::optional<double>{};
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    const bool negative = text.front() == '-';
    if (text.front() == '+' || negative) text.remove_prefix(1);

    const std::size_t at = text.find(sep);
    const std::string_view whole = text.substr(0, at);
    const std::string_view fraction =
        (at == std::string_view::npos) ? std::string_view{} : text.substr(at + sep.size());
    const auto allDigits = [](std::string_view t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.size() + fraction.size() == 0 || !allDigits(whole) || !allDigits(fraction)) {
        return std::optional<double>{};
    }
    // Padded with zeros so that neither part is ever empty.
    std::string plain = negative ? "-0" : "0";
    plain.append(whole);
    plain.append(".");
    plain.append(fraction);
    plain.append("0");
    double value = 0.0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Past the largest double is no number; below the smallest it is a zero.
        if (whole.find_first_not_of('0') != std::string_view::npos) return std::optional<double>{};
        return std::optional<double>{negative ? -0.0 : 0.0};
    }
    if (ec != std::errc{} || end != plain.data() + plain.size()) return std::optional<double>{};
    return std::optional<double>{value};
}

void checkNumberTexts(const RaceEntry& e, DecimalSeparator sep) {
    for (const std::string* text : {&e.kyori, &e.fun, &e.byo, &e.ss}) {
        const auto expected = asciiReading(*text, sep.text());
        if (!expected) continue;
        const auto got = kestrova::readNumberText(*text, sep);
        const bool same = got.has_value() == expected->has_value() &&
                          (!got || std::bit_cast<std::uint64_t>(*got) == std::bit_cast<std::uint64_t>(**expected));
        if (!same) {
            std::fprintf(stderr, "  read %s, expected %s (%.17g)\n", got ? "a number" : "no number",
                         *expected ? "a number" : "no number", *expected ? **expected : 0.0);
            printEscaped("text", *text);
            fail("readNumberText reads an ASCII number text another way");
        }
    }
}

// ---- The display text ------------------------------------------------------

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The double nearest to the value rounded to 15 significant digits, by a
// route of its own: the scientific form with 14 digits after the point.
double roundedTo15(double v) {
    std::array<char, 40> buf{};
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific, 14).ptr;
    double out = 0.0;
    std::from_chars(buf.data(), end, out, std::chars_format::scientific);
    return out;
}

// Splits "digits[sep digits]" into its two parts; false when it is not that shape.
bool splitDecimal(std::string_view s, std::string_view sep, std::string_view& whole, std::string_view& fraction) {
    const std::size_t at = s.find(sep);
    whole = s.substr(0, at);
    fraction = (at == std::string_view::npos) ? std::string_view{} : s.substr(at + sep.size());
    const auto allDigits = [](std::string_view t) { return std::all_of(t.begin(), t.end(), isDigit); };
    if (whole.empty() || !allDigits(whole) || !allDigits(fraction)) return false;
    // No bare separator, no zeros closing the fraction.
    return at == std::string_view::npos || (!fraction.empty() && fraction.back() != '0');
}

std::size_t significantDigits(std::string_view whole, std::string_view fraction) {
    std::string digits(whole);
    digits.append(fraction);
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : digits.size() - first;
}

void checkFixedForm(std::string_view body, double rounded, DecimalSeparator sep, const SpeedIndexResult& r) {
    const double magnitude = std::fabs(rounded);
    check(magnitude >= 1e-15 && magnitude < 1e15, "fixed form for a value that takes the E form", &r);
    std::string_view whole, fraction;
    check(splitDecimal(body, sep.text(), whole, fraction), "display text is no plain decimal", &r);
    check(whole == "0" || whole.front() != '0', "display text has a leading zero", &r);
    check(significantDigits(whole, fraction) <= 15, "display text has more than 15 significant digits", &r);
    const auto back = kestrova::readNumberText(r.displayText(), sep);
    check(back.has_value(), "display text does not read back as a number", &r);
    check(*back == rounded, "display text reads back as another value than the index to 15 digits", &r);
}

void checkExponentForm(std::string_view body, double rounded, DecimalSeparator sep, const SpeedIndexResult& r) {
    const double magnitude = std::fabs(rounded);
    check(magnitude >= 1e15 || magnitude < 1e-15, "E form for a value that has a fixed form", &r);
    const std::size_t e = body.find('E');
    const std::string_view mantissa = body.substr(0, e);
    const std::string_view exponent = body.substr(e + 1);
    std::string_view whole, fraction;
    check(splitDecimal(mantissa, sep.text(), whole, fraction), "E form mantissa is no plain decimal", &r);
    check(whole.size() == 1 && whole != "0", "E form mantissa is not one non-zero digit before the separator", &r);
    check(significantDigits(whole, fraction) <= 15, "E form has more than 15 significant digits", &r);
    check(exponent.size() >= 3 && (exponent[0] == '+' || exponent[0] == '-') &&
              std::all_of(exponent.begin() + 1, exponent.end(), isDigit),
          "E form exponent is not a sign and at least two digits", &r);
    std::string plain(r.displayText().substr(0, r.displayText().size() - body.size()));
    plain.append(whole);
    plain.append(".");
    plain.append(fraction);
    plain.append("e");
    plain.append(exponent);
    double back = 0.0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), back);
    check(ec == std::errc{} && end == plain.data() + plain.size() && back == rounded,
          "E form reads back as another value than the index to 15 digits", &r);
}

void checkIndex(const SpeedIndexResult& r, DecimalSeparator sep) {
    const double sisuu = r.sisuu();
    const std::string_view text = r.displayText();
    check(std::isfinite(sisuu), "index is not finite", &r);
    check(!text.empty(), "index with an empty display text", &r);
    check(text.size() < kestrova::DisplayText::kCapacity, "display text filled its whole buffer: cut short?", &r);
    check(text == kestrova::displayTextOf(sisuu, sep).view(), "display text differs from displayTextOf(sisuu)", &r);
    if (sisuu == 0.0) {
        check(text == "0", "zero not shown as 0", &r);
        return;
    }
    const bool minus = text.front() == '-';
    check(minus == (sisuu < 0.0), "sign of the display text differs from the index", &r);
    const std::string_view body = text.substr(minus ? 1 : 0);
    const double rounded = roundedTo15(sisuu);
    if (body.find('E') == std::string_view::npos) {
        checkFixedForm(body, rounded, sep, r);
    } else {
        checkExponentForm(body, rounded, sep, r);
    }
}

// ---- Entries that must give the same result --------------------------------

// Full-width digits, signs, separators and blanks, as an IME in full-width
// mode types them; the engine reads them as the ASCII forms.
std::string widened(std::string_view text, bool otherMinus) {
    std::string out;
    for (const char c : text) {
        if (isDigit(c)) {
            out += "\xEF\xBC";
            out += static_cast<char>(0x90 + (c - '0'));
        } else if (c == '+') {
            out += "\xEF\xBC\x8B";
        } else if (c == '-') {
            out += otherMinus ? "\xE2\x88\x92" : "\xEF\xBC\x8D";
        } else if (c == '.') {
            out += "\xEF\xBC\x8E";
        } else if (c == ',') {
            out += "\xEF\xBC\x8C";
        } else if (c == ' ') {
            out += "\xE3\x80\x80";
        } else {
            out += c;
        }
    }
    return out;
}

bool mentionsAnySeparator(std::string_view text) {
    for (const std::string_view s : {".", ",", "\xEF\xBC\x8E", "\xEF\xBC\x8C", "\xD9\xAB"}) {
        if (text.find(s) != std::string_view::npos) return true;
    }
    return false;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with(from)) {
            out.append(to);
            i += from.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

bool isListed(std::string_view text, std::span<const std::string_view> list) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

void checkEquivalentEntries(const Input& in, DecimalSeparator sep, const SpeedIndexResult& r) {
    const RaceEntry& e = in.entry;

    RaceEntry wide = e;
    for (std::string RaceEntry::*field : {&RaceEntry::kyori, &RaceEntry::fun, &RaceEntry::byo, &RaceEntry::ss}) {
        wide.*field = widened(e.*field, in.otherMinus);
    }
    const SpeedIndexResult w = kestrova::calculateSpeedIndex(wide, sep);
    check(sameResult(r, w), "full-width number texts give another result than ASCII ones", &r, &w);

    // Without any separator in the number texts the locale can change only
    // the separator in the display text.
    const bool usesSeparator = mentionsAnySeparator(e.kyori) || mentionsAnySeparator(e.fun) ||
                               mentionsAnySeparator(e.byo) || mentionsAnySeparator(e.ss);
    if (!usesSeparator) {
        const DecimalSeparator other(kSeparators[(in.separatorChoice + 1) % kSeparators.size()]);
        const SpeedIndexResult o = kestrova::calculateSpeedIndex(e, other);
        const bool same = r.failure() == o.failure() &&
                          std::bit_cast<std::uint64_t>(r.sisuu()) == std::bit_cast<std::uint64_t>(o.sisuu()) &&
                          replaced(r.displayText(), sep.text(), other.text()) == o.displayText();
        check(same, "another decimal separator changes more than the separator shown", &r, &o);
    }

    // An unlisted venue rates against the zero line, and a listed venue with
    // an unlisted going against the reference line, on either surface.
    if (!isListed(e.basyo, kestrova::kVenueTexts) || !isListed(e.jyoutai, kestrova::kGoingTexts)) {
        RaceEntry flipped = e;
        flipped.siba = (e.siba == Surface::Turf) ? Surface::Dirt : Surface::Turf;
        const SpeedIndexResult f = kestrova::calculateSpeedIndex(flipped, sep);
        check(sameResult(r, f), "the surface changes the index of an unlisted venue or going", &r, &f);
    }
}

void checkEntry(const Input& in) {
    const DecimalSeparator sep(kSeparators[in.separatorChoice]);
    const SpeedIndexResult r = kestrova::calculateSpeedIndex(in.entry, sep);

    check(r.hasIndex() == !r.failure().has_value(), "hasIndex() disagrees with failure()", &r);
    const SpeedIndexResult again = kestrova::calculateSpeedIndex(in.entry, sep);
    check(sameResult(r, again), "the same entry gives another result the second time", &r, &again);

    checkNumberTexts(in.entry, sep);
    checkRefusalOrder(in.entry, sep, r);
    if (r.hasIndex()) {
        checkIndex(r, sep);
    } else {
        check(r.displayText().empty(), "refused entry with a display text", &r);
        check(std::bit_cast<std::uint64_t>(r.sisuu()) == 0, "refused entry with an index other than +0", &r);
    }
    checkEquivalentEntries(in, sep, r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const Input in = parse(data, size);
        g_input = &in;
        checkEntry(in);
        g_input = nullptr;
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "speed_index_fuzz: exception escaped: %s\n", ex.what());
        std::abort();
    } catch (...) {
        std::fprintf(stderr, "speed_index_fuzz: unknown exception escaped\n");
        std::abort();
    }
    return 0;
}
