/*
 * Matches header cells to the columns a rating needs and collects messages for whatever makes the
 * header unusable. The Check constructor fills the positions; the later checks read only those
 * positions, add problems and pick the course and time forms. A problem does not stop the search,
 * so one header can report several at once.
 */
#include "rate/columns.hpp"

#include "common/ascii_case.hpp"

namespace kestrova::rate {
namespace {

std::optional<Column> columnNamed(std::string_view text) {
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        const ColumnName& n = kColumnNames[c];
        if (tools::equalsIgnoringAsciiCase(text, n.english)) return static_cast<Column>(c);
        for (const std::string_view j : n.japanese) {
            // Unused name slots are empty strings. Without the emptiness test a blank header cell
            // would match the first column with a spare slot, which is going.
            if (!j.empty() && text == j) return static_cast<Column>(c);
        }
    }
    return std::nullopt;
}

std::string quotedName(Column c) {
    const ColumnName& n = nameOf(c);
    // Appended piece by piece: GCC 12 warns falsely of overlap in "\"" + text.
    std::string s = "\"";
    s.append(n.english).append("\"");
    if (!n.japanese[0].empty()) s.append(" (\"").append(n.japanese[0]).append("\")");
    return s;
}

// Keeps only a view of the header, so the header's texts must outlive it. After take() the result
// has been moved out and the object is spent.
class Check {
public:
    explicit Check(std::span<const std::string_view> header) : header_(header) {
        for (std::size_t i = 0; i < header.size(); ++i) {
            const auto c = columnNamed(header[i]);
            if (!c) continue;
            auto& at = check_.positions.at[static_cast<std::size_t>(*c)];
            // A repeated column keeps its first position; the later one only adds a problem.
            if (at)
                problem("header has the column " + quotedName(*c) + " more than once");
            else
                at = i;
        }
    }

    bool has(Column c) const { return check_.positions.find(c).has_value(); }
    void missing(Column c) { problem("header lacks the column " + quotedName(c)); }
    void problem(std::string message) { check_.problems.push_back(std::move(message)); }

    // Both columns give the same quantity.
    void clash(Column a, Column b) {
        // of() dereferences the position unchecked, so both columns must be known to be present
        // before their header spellings are quoted.
        if (!has(a) || !has(b)) return;
        problem("header gives the same quantity twice, in \"" + std::string(header_[check_.positions.of(a)]) +
                "\" and \"" + std::string(header_[check_.positions.of(b)]) + "\"");
    }

    HeaderCheck take() { return std::move(check_); }
    ColumnPositions& positions() { return check_.positions; }

private:
    std::span<const std::string_view> header_;
    HeaderCheck check_;
};

void checkCourse(Check& c) {
    if (c.has(Column::Course)) {
        c.clash(Column::Course, Column::Surface);
        c.clash(Column::Course, Column::Distance);
        c.positions().course = CourseForm::Course;
    } else if (!c.has(Column::Distance)) {
        // Reported alone even when the surface is missing too, since a distance column by itself
        // may carry both.
        c.missing(Column::Distance);
    } else if (!c.has(Column::Surface)) {
        c.positions().course = CourseForm::CourseInDistance;  // as past-performance tables print it: 芝1600
    }
}

void checkTime(Check& c) {
    constexpr Column parts[] = {Column::Minutes, Column::Seconds, Column::Tenths};
    if (c.has(Column::Time)) {
        for (const Column p : parts) c.clash(Column::Time, p);
        c.positions().time = TimeForm::Text;
        return;
    }
    const bool any = c.has(Column::Minutes) || c.has(Column::Seconds) || c.has(Column::Tenths);
    // With no part present a single message asks for the time; with some present, each absent part
    // is named, so minutes and seconds alone report only tenths.
    if (!any) {
        c.missing(Column::Time);
        return;
    }
    for (const Column p : parts) {
        if (!c.has(p)) c.missing(p);
    }
}

}  // namespace

HeaderCheck locateColumns(std::span<const std::string_view> header) {
    Check c(header);
    if (!c.has(Column::Venue)) c.missing(Column::Venue);
    if (!c.has(Column::Going)) c.missing(Column::Going);
    checkCourse(c);
    checkTime(c);
    return c.take();
}

}  // namespace kestrova::rate
