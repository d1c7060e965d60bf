/*
 * Cuts the flat list of rows into equal runs, one per course, and writes each run as a block. A
 * block is first built as a grid of strings, header line included, because a column's width is
 * known only once all its cells exist; then it is padded and written.
 */
#include "par/text_table.hpp"

#include <algorithm>
#include <span>

#include "lib/text/display_width.hpp"
#include "par/number_text.hpp"

namespace kestrova::par {
namespace {

constexpr std::string_view kGap = "  ";

using text::displayWidth;

// Widths are terminal columns, not bytes, so Japanese text lines up too. The min() keeps the
// unsigned subtraction from wrapping: text wider than width gets no padding and is not cut.
void appendRight(std::string& out, std::string_view text, std::size_t width) {
    out.append(width - std::min(width, displayWidth(text)), ' ');
    out.append(text);
}

std::string cellOf(const ParRow& row, const Labels& labels) {
    std::string cell;
    // tenths is read only for a row without a note, since an unreachable par has none.
    if (row.par.note == ParNote::None)
        appendClockTime(cell, *row.par.tenths);
    else
        cell = labels.note(row.par.note);
    return cell;
}

// One course: its rows, distance by distance, each with one cell per index.
void appendBlock(std::string& out, std::span<const ParRow> rows, const Selection& s, const Labels& labels) {
    const Course& course = rows.front().course;
    out.append(course.venueName()).append(" ").append(labels.surface(course.surface));
    out.append(" ").append(goingText(course.going)).append("\n");

    std::vector<std::vector<std::string>> lines(1);
    lines[0].emplace_back(labels.column(Column::Distance));
    for (const double i : s.indices) appendIndexLabel(lines[0].emplace_back(), i);
    for (std::size_t d = 0; d < s.distances.size(); ++d) {
        std::vector<std::string>& line = lines.emplace_back();
        appendShortest(line.emplace_back(), s.distances[d]);
        // The indices run fastest within a course: with five indices, distance 2 and index 3 is
        // row 2 * 5 + 3 = 13.
        for (std::size_t i = 0; i < s.indices.size(); ++i)
            line.push_back(cellOf(rows[d * s.indices.size() + i], labels));
    }
    std::vector<std::size_t> widths(lines[0].size());
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], displayWidth(line[c]));
    }
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            if (c > 0) out.append(kGap);
            appendRight(out, line[c], widths[c]);
        }
        out.push_back('\n');
    }
}

}  // namespace

void appendTextTable(std::string& out, const Selection& s, const std::vector<ParRow>& rows, const Labels& labels) {
    const std::size_t perCourse = s.distances.size() * s.indices.size();
    // Past this point each block has at least one row, which appendBlock() needs for rows.front(),
    // and the loop's step is not zero.
    if (perCourse == 0) return;
    for (std::size_t first = 0; first < rows.size(); first += perCourse) {
        if (first > 0) out.push_back('\n');
        appendBlock(out, std::span(rows).subspan(first, perCourse), s, labels);
    }
}

}  // namespace kestrova::par
