#include "form/table_writer.hpp"

#include <algorithm>
#include <utility>

#include "form/form_columns.hpp"
#include "form/sparkline.hpp"
#include "table/csv/field_writer.hpp"

namespace kestrova::form {
namespace {

constexpr std::string_view kGap = "  ";
constexpr std::size_t kIndicesColumn = static_cast<std::size_t>(FormColumn::Indices);

bool wide(char32_t c) noexcept {
    static constexpr std::pair<char32_t, char32_t> kWide[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA4CF},
        {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD}};
    return std::any_of(std::begin(kWide), std::end(kWide),
                       [c](const auto& r) { return c >= r.first && c <= r.second; });
}

// The range every drawn index of the table lies in.
Range rangeOf(const FormTable& table) {
    Range r;
    bool any = false;
    for (const FormRow& row : table.rows) {
        for (const double v : row.indices) {
            r.low = any ? std::min(r.low, v) : v;
            r.high = any ? std::max(r.high, v) : v;
            any = true;
        }
    }
    return r;
}

void appendCell(std::string& out, std::string_view text, std::size_t width, bool right, bool last) {
    const std::size_t pad = width - std::min(width, displayWidth(text));
    if (right) out.append(pad, ' ');
    out.append(text);
    if (!right && !last) out.append(pad, ' ');
}

}  // namespace

std::size_t displayWidth(std::string_view text) noexcept {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        char32_t c = length == 1 ? char32_t{b} : char32_t{b} & (0x7Fu >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        width += wide(c) ? 2u : 1u;
        i += length;
    }
    return width;
}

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
    numbers.insert(numbers.begin() + kIndicesColumn + 1, false);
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
            appendCell(line, cells[i], widths[i], numbers[i], i + 1 == cells.size());
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out.append(line).push_back('\n');
    }
    return out;
}

}  // namespace kestrova::form
