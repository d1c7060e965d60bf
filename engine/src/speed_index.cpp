#include "kestrova/speed_index.hpp"

#include <cmath>
#include <cstdint>

#include "kestrova/coefficient_table.hpp"
#include "number_reading.hpp"

namespace kestrova {
namespace {

struct TimeField {
    std::string_view text;
    double highest;  // the lowest is 0
};

// Reads one time field within its own range test: an empty text counts 0.
// Stores its value, or gives false with the field's failure stored. Not an
// optional failure returned: GCC built it in memory a byte at a time and read
// it back whole, a stall that was 9 % of kestrova-rate's time.
bool readTimeField(const TimeField& field, DecimalSeparator sep, double& value, CalcFailure& failure) {
    if (field.text.empty()) {
        value = 0.0;
    } else if (!detail::readNumberInto(field.text, sep, value)) {
        failure = CalcFailure::TimeNotNumber;
        return false;
    }
    if (value < 0.0 || value > field.highest) {
        failure = CalcFailure::TimeOutOfRange;
        return false;
    }
    return true;
}

// The greatest whole number not above x, as std::floor gives it, but inline:
// baseline x86-64 has no rounding instruction, so std::floor is a call.
double floorToWhole(double x) {
    if (!(std::fabs(x) < 4503599627370496.0)) return x;  // 2^52 and above are whole; inf and nan stay
    const double t = static_cast<double>(static_cast<std::int64_t>(x));
    if (t == x) return x;  // keeps the sign of a zero
    return t > x ? t - 1.0 : t;
}

// Each line is one double operation, in the order the rating is defined by:
// regrouping any of them moves the last bits, and through the floor, the index.
// lineOf gives the entry's line, asked for after the reference pair.
template <class LineOf>
double rate(double fun, double byo, double ss, double distance, LineOf&& lineOf) {
    const double minutesInSeconds = fun * 60.0;
    const double wholeSeconds = minutesInSeconds + byo;
    const double tenths = ss / 10.0;
    const double byou = wholeSeconds + tenths;

    const double perMetre = byou / distance;
    const double tim1 = perMetre * 1000.0;

    const CoefficientPair ref = CoefficientTable::reference();
    const double refAt2000 = ref.a * 2000.0;
    const double kijyun = refAt2000 + ref.b;

    const CoefficientPair line = lineOf();

    // The line is read at 2000 m for 2000 to 2999 m and at 2400 m from 3000 m.
    double kyori = distance;
    if (kyori >= 2000.0 && kyori < 3000.0) kyori = 2000.0;
    if (kyori >= 3000.0) kyori = 2400.0;

    const double step14 = line.a * 2000.0;
    const double step15 = line.a * kyori;
    const double step16 = tim1 - step15;
    const double step17 = step14 + step16;
    const double lineAt2000 = line.a * 2000.0;
    const double step18 = lineAt2000 + line.b;
    const double step19 = step18 - kijyun;
    const double step20 = step17 - step19;
    const double step21 = step20 * 100.0;
    const double hosei = floorToWhole(step21);

    const double step23 = hosei / 100.0;
    const double step24 = 59.0 - step23;
    const double step25 = step24 * 10.0;
    return step25 + 100.0;
}

}  // namespace

std::string_view calcFailureName(CalcFailure f) noexcept {
    switch (f) {
        case CalcFailure::VenueMissing: return "VenueMissing";
        case CalcFailure::GoingMissing: return "GoingMissing";
        case CalcFailure::DistanceMissing: return "DistanceMissing";
        case CalcFailure::TimeOutOfRange: return "TimeOutOfRange";
        case CalcFailure::TimeNotNumber: return "TimeNotNumber";
        case CalcFailure::DistanceInvalid: return "DistanceInvalid";
    }
    return "?";
}

namespace {

// The index, or the failure of the first test the entry fails. Inline in
// both callers, so that each result is still made where its caller keeps it.
template <class LineOf>
inline std::optional<CalcFailure> indexOf(const RaceEntryView& entry, DecimalSeparator sep, double& sisuu,
                                          LineOf&& lineOf) {
    if (entry.basyo.empty()) return CalcFailure::VenueMissing;
    if (entry.jyoutai.empty()) return CalcFailure::GoingMissing;
    if (entry.kyori.empty()) return CalcFailure::DistanceMissing;

    double fun = 0.0;
    double byo = 0.0;
    double ss = 0.0;
    CalcFailure failure{};
    if (!readTimeField({entry.fun, kMostMinutes}, sep, fun, failure)) return failure;
    if (!readTimeField({entry.byo, kMostSeconds}, sep, byo, failure)) return failure;
    if (!readTimeField({entry.ss, kMostTenths}, sep, ss, failure)) return failure;

    double distance = 0.0;
    if (!detail::readNumberInto(entry.kyori, sep, distance) || distance == 0.0) return CalcFailure::DistanceInvalid;

    sisuu = rate(fun, byo, ss, distance, lineOf);
    if (!std::isfinite(sisuu)) return CalcFailure::DistanceInvalid;
    return std::nullopt;
}

// The table's line for the entry.
struct TableLine {
    const RaceEntryView& entry;
    CoefficientPair operator()() const noexcept {
        return CoefficientTable::lookup(entry.siba, entry.basyo, entry.jyoutai);
    }
};

// The table's line for keys the caller matched.
struct MatchedLine {
    Surface siba;
    MatchedKeys keys;
    CoefficientPair operator()() const noexcept { return CoefficientTable::lookup(siba, keys); }
};

// A line the caller gives.
struct GivenLine {
    CoefficientPair line;
    CoefficientPair operator()() const noexcept { return line; }
};

}  // namespace

SpeedIndexResult calculateSpeedIndex(const RaceEntryView& entry, DecimalSeparator sep) {
    double sisuu = 0.0;
    if (const auto f = indexOf(entry, sep, sisuu, TableLine{entry})) return *f;
    // The text is made right in the result the caller keeps: a copy of it would
    // be read back whole just after its characters were stored one at a time.
    return SpeedIndexResult(sisuu, sep);
}

SpeedIndexResult calculateSpeedIndexValue(const RaceEntryView& entry, DecimalSeparator sep) {
    double sisuu = 0.0;
    if (const auto f = indexOf(entry, sep, sisuu, TableLine{entry})) return *f;
    return SpeedIndexResult::withoutText(sisuu);
}

SpeedIndexResult calculateSpeedIndexMatched(const RaceEntryView& entry, MatchedKeys keys, DecimalSeparator sep) {
    double sisuu = 0.0;
    if (const auto f = indexOf(entry, sep, sisuu, MatchedLine{entry.siba, keys})) return *f;
    return SpeedIndexResult(sisuu, sep);
}

SpeedIndexResult calculateSpeedIndexValueMatched(const RaceEntryView& entry, MatchedKeys keys, DecimalSeparator sep) {
    double sisuu = 0.0;
    if (const auto f = indexOf(entry, sep, sisuu, MatchedLine{entry.siba, keys})) return *f;
    return SpeedIndexResult::withoutText(sisuu);
}

SpeedIndexResult calculateSpeedIndexOnLine(const RaceEntryView& entry, CoefficientPair line, DecimalSeparator sep) {
    double sisuu = 0.0;
    if (const auto f = indexOf(entry, sep, sisuu, GivenLine{line})) return *f;
    return SpeedIndexResult(sisuu, sep);
}

SpeedIndexResult calculateSpeedIndexValueOnLine(const RaceEntryView& entry, CoefficientPair line,
                                                DecimalSeparator sep) {
    double sisuu = 0.0;
    if (const auto f = indexOf(entry, sep, sisuu, GivenLine{line})) return *f;
    return SpeedIndexResult::withoutText(sisuu);
}

}  // namespace kestrova
