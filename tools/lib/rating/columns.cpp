/*
 * Works out which header cell gives each quantity of a race table, and gathers what is missing,
 * doubled or at odds with the options. Check's constructor maps cells to columns first; the rules
 * for venue, going, course and time then read those positions and add their messages to one
 * HeaderCheck, which locateColumns moves out at the end.
 */
#include "lib/rating/columns.hpp"

#include "i18n/translate.hpp"
#include "lib/text/quoted.hpp"

namespace kestrova::rate {
namespace {

using i18n::message;

// A quantity numbered at or past kColumnCount is no Column and is turned down. The cast relies on
// both enums numbering the shared quantities alike.
std::optional<Column> columnNamed(std::string_view text) {
    const std::optional<table::Quantity> q = table::quantityNamed(text);
    if (!q || static_cast<std::size_t>(*q) >= kColumnCount) return std::nullopt;
    return static_cast<Column>(*q);
}

std::string quotedName(Column c) {
    return table::quotedName(quantityOf(c));
}

class Check {
public:
    Check(std::span<const std::string_view> cells, std::span<const std::string_view> spelled,
          const HeaderRequest& request)
        : spelled_(spelled), request_(request) {
        // Chosen names go first, and the cells they take are marked, so that a cell picked for one
        // quantity is not also read by its own name as another.
        std::vector<bool> taken(cells.size(), false);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            for (std::size_t c = 0; c < kColumnCount; ++c) {
                if (request.chosen[c].empty() || cells[i] != request.chosen[c]) continue;
                take(static_cast<Column>(c), i);
                taken[i] = true;
            }
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto c = taken[i] ? std::nullopt : columnNamed(cells[i]);
            // A column with a chosen name takes no other cell. That is how --column settles a
            // doubled name: with cells 2 and 5 naming one quantity, choosing the text found only
            // in cell 5 leaves cell 2 unused.
            if (c && request.chosen[static_cast<std::size_t>(*c)].empty()) take(*c, i);
        }
        for (std::size_t c = 0; c < kColumnCount; ++c) {
            if (twice_[c]) named(static_cast<Column>(c), *twice_[c]);
        }
    }

    bool has(Column c) const { return check_.positions.find(c).has_value(); }
    bool given(Column c) const { return request_.given[static_cast<std::size_t>(c)]; }
    bool present(Column c) const { return has(c) || given(c); }

    void missing(Column c) {
        const std::string_view chosen = request_.chosen[static_cast<std::size_t>(c)];
        if (chosen.empty()) {
            check_.missing.push_back(message("header lacks the column {1}", {quotedName(c)}));
        } else {
            check_.missing.push_back(
                message("header has no cell {1} (--column {2}={3})", {text::quoted(chosen), quantityName(c), chosen}));
        }
    }
    void problem(std::string message) { check_.problems.push_back(std::move(message)); }

    // Both columns give the same quantity.
    void clash(Column a, Column b) {
        if (!has(a) || !has(b)) return;
        problem(message("header gives the same quantity twice, in {1} and {2}", {spelledAt(a), spelledAt(b)}));
    }

    // The option gives a value for what the column gives.
    void overlap(Column option, Column column) {
        if (!given(option) || !has(column)) return;
        check_.usage.push_back(
            message("--{1} is given, but the header has the column {2}", {quantityName(option), spelledAt(column)}));
    }

    // Empties check_, so it has to be the last call on a Check.
    HeaderCheck take() { return std::move(check_); }
    ColumnPositions& positions() { return check_.positions; }

private:
    // The first cell stands as the position and only the second is kept for the message: cells 2,
    // 5 and 7 for one quantity give position 2, twice_ 5 and three counts in named.
    void take(Column c, std::size_t i) {
        auto& at = check_.positions.at[static_cast<std::size_t>(c)];
        ++check_.named;
        if (!at) {
            at = i;
        } else if (!twice_[static_cast<std::size_t>(c)]) {
            twice_[static_cast<std::size_t>(c)] = i;
        }
    }

    // Two cells name the quantity: the message names both as the file
    // spells them, and how to pick one.
    void named(Column c, std::size_t second) {
        const std::size_t first = *check_.positions.find(c);
        const std::string a = text::quoted(spelled_[first]);
        const std::string b = text::quoted(spelled_[second]);
        if (rated(c)) {
            problem(message("header names the {1} twice, in {2} and {3}; pick one with --column {1}={4}",
                            {quantityName(c), a, b, spelled_[first]}));
        } else {
            problem(message("header names the {1} twice, in {2} and {3}", {quantityName(c), a, b}));
        }
    }

    std::string spelledAt(Column c) const { return text::quoted(spelled_[*check_.positions.find(c)]); }

    // Runs beside cells index for index: a position found in cells is used to look up its spelling
    // here.
    std::span<const std::string_view> spelled_;
    const HeaderRequest& request_;
    std::array<std::optional<std::size_t>, kColumnCount> twice_{};
    HeaderCheck check_;
};

void checkCourse(Check& c) {
    c.overlap(Column::Course, Column::Surface);
    c.overlap(Column::Course, Column::Distance);
    c.overlap(Column::Surface, Column::Course);
    c.overlap(Column::Distance, Column::Course);
    c.overlap(Column::Surface, Column::Surface);
    c.overlap(Column::Distance, Column::Distance);
    c.overlap(Column::Course, Column::Course);
    // Course wins over separate columns, whether it comes from the header or an option. clash()
    // acts only when both are header columns; overlap() above has dealt with the options.
    if (c.present(Column::Course)) {
        c.clash(Column::Course, Column::Surface);
        c.clash(Column::Course, Column::Distance);
        c.positions().course = CourseForm::Course;
    } else if (!c.present(Column::Distance)) {
        // Surface is not asked for here, since a distance column alone would do.
        c.missing(Column::Distance);
    } else if (!c.present(Column::Surface)) {
        c.positions().course = CourseForm::CourseInDistance;  // as past-performance tables print it: 芝1600
    }
}

// One time column is enough, and a part beside it is then a clash. With none of the four only Time
// is reported missing; once one part is there the others are required, so minutes and seconds
// alone report Tenths.
void checkTime(Check& c) {
    constexpr Column parts[] = {Column::Minutes, Column::Seconds, Column::Tenths};
    if (c.has(Column::Time)) {
        for (const Column p : parts) c.clash(Column::Time, p);
        c.positions().time = TimeForm::Text;
        return;
    }
    const bool any = c.has(Column::Minutes) || c.has(Column::Seconds) || c.has(Column::Tenths);
    if (!any) {
        c.missing(Column::Time);
        return;
    }
    for (const Column p : parts) {
        if (!c.has(p)) c.missing(p);
    }
}

}  // namespace

std::optional<Column> columnOfQuantity(std::string_view name) noexcept {
    const std::optional<table::Quantity> q = table::quantityOfName(name);
    if (!q || static_cast<std::size_t>(*q) >= kColumnCount) return std::nullopt;
    return static_cast<Column>(*q);
}

HeaderCheck locateColumns(std::span<const std::string_view> cells, std::span<const std::string_view> spelled,
                          const HeaderRequest& request) {
    Check c(cells, spelled, request);
    // A value given by an option makes up for a missing column, but the option beside its own
    // column is a usage error.
    for (const Column q : {Column::Venue, Column::Going}) {
        c.overlap(q, q);
        if (!c.present(q)) c.missing(q);
    }
    checkCourse(c);
    checkTime(c);
    return c.take();
}

}  // namespace kestrova::rate
