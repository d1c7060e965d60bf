/*
 * Works out which race a card's row belongs to and the runner's number in it, or gives a message
 * saying why it cannot. readRunnerPlace() passes the row's cells through readCell() into one
 * Reading, which collects the values and the first problem. Cells that contradict each other end
 * the reading; after that the defaults fill the gaps. What the ID's form needs is then tested for
 * presence and next for range, and the place is built last because it relies on both tests.
 */
#include "form/runner_place.hpp"

#include <array>

#include "i18n/translate.hpp"
#include "lib/text/field_text.hpp"
#include "lib/text/text_forms.hpp"

namespace kestrova::form {
namespace {

using i18n::marked;

// The values index kQuantityTexts, Reading's values and the array of neededBy(), and
// readRunnerPlace() casts indices back to them. A new quantity needs its text at the same position
// and kQuantities raised.
enum class Quantity { Date, Year, Venue, Meeting, Day, Race, Number };

constexpr std::size_t kQuantities = 7;

// Each quantity as messages name it, and where a card or the command line
// may give it.
struct QuantityText {
    // Both texts are held untranslated and go through i18n::translate() when a message is made.
    const char* name;
    const char* sources;
};

constexpr std::array<QuantityText, kQuantities> kQuantityTexts{{
    {marked("date (日付)"), marked("a column 日付, or --date")},
    {marked("year"), marked("a column 日付, a race id, or --date")},
    {marked("venue (開催地)"), marked("a column 開催地, a race id, or --venue")},
    {marked("meeting (回)"), marked("a column 回, a venue such as 2回阪神4日 or 2阪神4, a race id, or --kai")},
    {marked("day of the meeting (日)"),
     marked("a column 日, a venue such as 2回阪神4日 or 2阪神4, a race id, or --nichi")},
    {marked("race number (R)"), marked("a column R, a venue such as 東京11R, a race id, or --race")},
    {marked("horse number (馬番)"), marked("a column 馬番")},
}};

const char* nameOf(Quantity q) {
    return i18n::translate(kQuantityTexts[static_cast<std::size_t>(q)].name);
}

// A counter as cards write it: 2, 02, ２, 2回, 4日, 11R.
std::optional<unsigned> counterOf(std::string_view text, std::span<const std::string_view> marks) {
    // Wide characters are folded first, so ２回 becomes 2回, loses its mark and reads as 2. At most
    // one mark is taken off.
    std::string folded;
    text::appendAsciiForms(text, folded);
    std::string_view digits = folded;
    for (const std::string_view m : marks) {
        if (digits.ends_with(m)) {
            digits.remove_suffix(m.size());
            break;
        }
    }
    const long n = variant::readDigits(digits);
    if (n < 0) return std::nullopt;
    return static_cast<unsigned>(n);
}

// What one row says, gathered from several cells. set() is for the card's own values and notes a
// contradiction; fill() is for defaults and gives way silently to a value already there. The first
// problem is kept and later ones are dropped.
class Reading {
public:
    // False once the value met differs from the one read before.
    void set(Quantity q, unsigned value) {
        auto& slot = values_[static_cast<std::size_t>(q)];
        // Venues are compared by code, so a cell 東京 and a race ID with venue 05 agree.
        if (slot && *slot != value && problem_.empty())
            problem_ = i18n::message("{1} read as {2} and as {3}", {nameOf(q), shown(q, *slot), shown(q, value)});
        if (!slot) slot = value;
    }
    void fill(Quantity q, std::optional<unsigned> value) {
        auto& slot = values_[static_cast<std::size_t>(q)];
        if (!slot) slot = value;
    }
    void unreadable(Quantity q, std::string_view text) {
        if (problem_.empty()) problem_ = i18n::message("\"{1}\" is no {2}", {text, nameOf(q)});
    }
    void problem(std::string text) {
        if (problem_.empty()) problem_ = std::move(text);
    }
    std::optional<unsigned> operator[](Quantity q) const { return values_[static_cast<std::size_t>(q)]; }
    const std::string& problem() const noexcept { return problem_; }

    // A cell such as 2回阪神4日 gives a venue, a meeting and a day at once. Each goes through set(),
    // so a 回 column saying 3 on the same row is reported as a contradiction.
    void setMeeting(const names::MeetingText& m) {
        if (m.venue) set(Quantity::Venue, venueCode(*m.venue));
        if (m.meeting) set(Quantity::Meeting, *m.meeting);
        if (m.day) set(Quantity::Day, *m.day);
        if (m.race) set(Quantity::Race, *m.race);
    }

private:
    static std::string shown(Quantity q, unsigned value) {
        if (q == Quantity::Venue) {
            // Venues are held as codes, but the reader of the message knows them by name.
            if (const auto v = venueOfCode(value)) return std::string(venueText(*v));
        }
        return std::to_string(value);
    }

    std::array<std::optional<unsigned>, kQuantities> values_{};
    std::string problem_;
};

constexpr std::string_view kMeetingMarks[] = {"回"};
constexpr std::string_view kDayMarks[] = {"日"};
constexpr std::string_view kRaceMarks[] = {"R", "r"};
// A horse number is written without a mark.
constexpr std::span<const std::string_view> kNoMarks;

void readCell(Reading& r, PlaceColumn column, std::string_view text) {
    switch (column) {
        case PlaceColumn::Date: {
            const text::DateReading d = text::readDate(text);
            if (const text::RunDate* date = std::get_if<text::RunDate>(&d)) {
                r.set(Quantity::Date, date->value);
                // The year is set beside the date so that it can be compared with a race ID that
                // gives only the year: 20240505 gives 2024.
                r.set(Quantity::Year, date->value / 10000);
            } else {
                r.unreadable(Quantity::Date, text);
            }
            return;
        }
        case PlaceColumn::Venue: {
            const names::MeetingText m = names::readMeeting(text);
            // Without a venue the cell is refused, whatever counters were read from it.
            if (!m.venue) return r.unreadable(Quantity::Venue, text);
            return r.setMeeting(m);
        }
        case PlaceColumn::RaceId: {
            std::string folded;
            text::appendAsciiForms(text, folded);
            const auto id = readRaceId(folded);
            if (!id)
                return r.problem(i18n::message(
                    "\"{1}\" is no race id of 12 digits (yyyy 場 回 日 R) or 16 (yyyymmdd 場 回 日 R)", {text}));
            // A 12-digit ID has a date like 20240000. Setting that as the date would contradict a
            // date column saying 20240505; the year below is still compared.
            if (id->date % 10000 != 0) r.set(Quantity::Date, id->date);
            r.set(Quantity::Year, id->date / 10000);
            r.set(Quantity::Venue, venueCode(id->venue));
            r.set(Quantity::Meeting, id->meeting);
            r.set(Quantity::Day, id->day);
            r.set(Quantity::Race, id->race);
            return;
        }
        // Columns that hold a plain counter go on to the table below.
        default: break;
    }
    static constexpr struct {
        PlaceColumn column;
        Quantity quantity;
        std::span<const std::string_view> marks;
    } kCounters[] = {{PlaceColumn::Meeting, Quantity::Meeting, kMeetingMarks},
                     {PlaceColumn::Day, Quantity::Day, kDayMarks},
                     {PlaceColumn::Race, Quantity::Race, kRaceMarks},
                     {PlaceColumn::Number, Quantity::Number, kNoMarks}};
    for (const auto& c : kCounters) {
        if (c.column != column) continue;
        const auto n = counterOf(text, c.marks);
        if (!n) return r.unreadable(c.quantity, text);
        return r.set(c.quantity, *n);
    }
}

void readDateParts(Reading& r, std::string_view year, std::string_view month, std::string_view day) {
    // A row with all three parts blank gives no date, which leaves room for the default. If only
    // some are blank, readDate() decides.
    if (year.empty() && month.empty() && day.empty()) return;
    const text::DateReading d = text::readDate(year, month, day);
    if (const text::RunDate* date = std::get_if<text::RunDate>(&d)) {
        r.set(Quantity::Date, date->value);
        r.set(Quantity::Year, date->value / 10000);
    } else {
        r.unreadable(Quantity::Date, std::string(year).append("/").append(month).append("/").append(day));
    }
}

std::array<bool, kQuantities> neededBy(const PlaceNeeds& needs) {
    std::array<bool, kQuantities> need{};
    const auto mark = [&](Quantity q) { need[static_cast<std::size_t>(q)] = true; };
    mark(Quantity::Venue);
    mark(Quantity::Race);
    mark(Quantity::Number);
    // The old form writes two digits of the year, so a year is enough for it; the other two write
    // the whole date.
    if (needs.form == RaceIdForm::Old) {
        mark(Quantity::Year);
    } else {
        mark(Quantity::Date);
    }
    if (needs.form != RaceIdForm::Date) {
        mark(Quantity::Meeting);
        mark(Quantity::Day);
    }
    // The caller may want the whole date even for the old form, to name the day's file.
    if (needs.date) mark(Quantity::Date);
    return need;
}

// The most each counter may be, for the form.
unsigned mostOf(Quantity q, RaceIdForm form) {
    switch (q) {
        case Quantity::Meeting:
        case Quantity::Day: return mostMeeting(form);
        case Quantity::Race: return kMostRaces;
        case Quantity::Number: return kMostRunners;
        // Not reached from readRunnerPlace(), which asks for the four counters above.
        default: return 0;
    }
}

}  // namespace

std::variant<RunnerPlace, std::string> readRunnerPlace(const PlaceColumns& columns, std::span<const std::string> cells,
                                                       const PlaceDefaults& defaults, const PlaceNeeds& needs) {
    Reading r;
    const auto cellOf = [&](PlaceColumn c) {
        const auto at = columns.find(c);
        // A row shorter than the header counts as having blank cells there, so a default can still
        // fill them.
        return at && *at < cells.size() ? text::trimBlanks(cells[*at]) : std::string_view();
    };
    // Stops at Number: Year, Month and MonthDay come after it in PlaceColumn and make a date only
    // when read together. The order of the enum, not of the card, decides which problem is found
    // first.
    for (std::size_t c = 0; c <= static_cast<std::size_t>(PlaceColumn::Number); ++c) {
        const std::string_view text = cellOf(static_cast<PlaceColumn>(c));
        if (!text.empty()) readCell(r, static_cast<PlaceColumn>(c), text);
    }
    if (columns.find(PlaceColumn::MonthDay))
        readDateParts(r, cellOf(PlaceColumn::Year), cellOf(PlaceColumn::Month), cellOf(PlaceColumn::MonthDay));
    // Tested before the defaults, so that they never hide a bad cell. A contradiction ends the
    // reading even in a quantity the form does not need.
    if (!r.problem().empty()) return r.problem();
    if (defaults.date) {
        r.fill(Quantity::Date, defaults.date->value);
        r.fill(Quantity::Year, defaults.date->value / 10000);
    }
    if (defaults.venue.venue) r.fill(Quantity::Venue, venueCode(*defaults.venue.venue));
    // A counter given by itself goes before the one in the venue's text: a default venue of 2回阪神4日
    // with a default meeting of 3 gives meeting 3, day 4.
    r.fill(Quantity::Meeting, defaults.meeting ? defaults.meeting : defaults.venue.meeting);
    r.fill(Quantity::Day, defaults.day ? defaults.day : defaults.venue.day);
    r.fill(Quantity::Race, defaults.race ? defaults.race : defaults.venue.race);

    const std::array<bool, kQuantities> need = neededBy(needs);
    for (std::size_t q = 0; q < kQuantities; ++q) {
        // The first quantity missing, in the order of Quantity, is the one reported.
        if (!need[q] || r[static_cast<Quantity>(q)]) continue;
        // The old form holds only the year: the whole date is for the day's file.
        const bool forFile = static_cast<Quantity>(q) == Quantity::Date && needs.form == RaceIdForm::Old;
        const char* text = forFile ? marked("no {1} for the name of the day's file: give {2}")
                                   : marked("no {1} for the race ID: give {2}");
        return i18n::message(text,
                             {i18n::translate(kQuantityTexts[q].name), i18n::translate(kQuantityTexts[q].sources)});
    }
    for (const Quantity q : {Quantity::Meeting, Quantity::Day, Quantity::Race, Quantity::Number}) {
        const unsigned most = mostOf(q, needs.form);
        const auto value = r[q];
        // The value may be dereferenced because the loop above returned if a needed one was
        // missing; one not needed is skipped before that. Meeting 16 passes for the new form,
        // where the most is 99, and is refused for the old one, where it is 15.
        if (!need[static_cast<std::size_t>(q)] || (*value >= 1 && *value <= most)) continue;
        return i18n::message("{1} {2} does not fit the race ID: give 1 to {3}",
                             {nameOf(q), std::to_string(*value), std::to_string(most)});
    }
    RunnerPlace p;
    // The date can be missing here only for the old form, which needs the year instead: 2024
    // becomes 20240000, and that form writes no month or day.
    p.race.date = r[Quantity::Date] ? *r[Quantity::Date] : *r[Quantity::Year] * 10000;
    p.race.venue = *venueOfCode(*r[Quantity::Venue]);
    // The date form may lack meeting and day, and its ID does not hold them. When present there
    // they come through without the range test.
    p.race.meeting = r[Quantity::Meeting].value_or(0);
    p.race.day = r[Quantity::Day].value_or(0);
    p.race.race = *r[Quantity::Race];
    p.number = *r[Quantity::Number];
    return p;
}

}  // namespace kestrova::form
