/*
 * Turns a FormTable into CSV, or into padded columns for a terminal. The aligned form copies the
 * header and rows into plain lines, puts a sparkline column into each, and hands them to
 * alignedLines(), which measures every column before it writes any line. All of it builds strings
 * in memory and writes nothing out itself.
 */
#include "form/table_writer.hpp"

#include <algorithm>
#include <utility>

#include "form/form_columns.hpp"
#include "form/sparkline.hpp"
#include "lib/table/csv/field_writer.hpp"
#include "lib/text/display_width.hpp"

namespace kestrova::form {
namespace {

using text::displayWidth;

constexpr std::string_view kGap = "  ";
constexpr std::size_t kIndicesColumn = static_cast<std::size_t>(FormColumn::Indices);

// The range every drawn index of the table lies in.
Range rangeOf(const FormTable& table) {
    Range r;
    bool any = false;
    for (const FormRow& row : table.rows) {
        for (const double v : row.indices) {
            // The first index seeds both ends, so a table of 80 to 104 gets that range rather than
            // one stretched down to 0. A table without indices keeps 0 to 0.
            r.low = any ? std::min(r.low, v) : v;
            r.high = any ? std::max(r.high, v) : v;
            any = true;
        }
    }
    return r;
}

void appendCell(std::string& out, std::string_view text, std::size_t width, bool right, bool last) {
    // The min keeps the unsigned subtraction from wrapping: width 6 and a text of display width 4
    // give 2 blanks, and a text wider than the column gives none.
    const std::size_t pad = width - std::min(width, displayWidth(text));
    if (right) out.append(pad, ' ');
    out.append(text);
    if (!right && !last) out.append(pad, ' ');
}

}  // namespace

void appendCsvRecord(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out.push_back(',');
        csv::appendField(out, cells[i]);
    }
    out.push_back('\n');
}

std::string csvText(const FormTable& table) {
    std::string out;
    appendCsvRecord(out, table.header);
    for (const FormRow& row : table.rows) appendCsvRecord(out, row.cells);
    return out;
}

std::string alignedText(const FormTable& table) {
    // The sparkline is one more column, right after the indices.
    const Range range = rangeOf(table);
    std::vector<std::vector<std::string>> lines;
    lines.push_back(table.header);
    for (const FormRow& row : table.rows) lines.push_back(row.cells);
    std::vector<bool> numbers = table.numbers;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::string spark = l == 0 ? "" : sparkline(table.rows[l - 1].indices, range);
        lines[l].insert(lines[l].begin() + kIndicesColumn + 1, spark);
    }
    // The flags need the same insertion as the lines, or each column after the sparkline would
    // take its neighbour's alignment.
    numbers.insert(numbers.begin() + kIndicesColumn + 1, false);
    return alignedLines(lines, numbers);
}

std::string alignedLines(const std::vector<std::vector<std::string>>& lines, const std::vector<bool>& numbers) {
    // Widths are in display columns, not bytes, so that Japanese captions line up with ASCII
    // figures.
    std::vector<std::size_t> widths(numbers.size(), 0);
    for (const auto& cells : lines) {
        for (std::size_t i = 0; i < cells.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(cells[i]));
    }
    std::string out;
    for (const auto& cells : lines) {
        std::string line;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) line.append(kGap);
            appendCell(line, cells[i], widths[i], i < numbers.size() && numbers[i], i + 1 == cells.size());
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out.append(line).push_back('\n');
    }
    return out;
}

}  // namespace kestrova::form
