#include "form/form_table.hpp"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "form/figures.hpp"
#include "form/form_columns.hpp"
#include "form/placing.hpp"
#include "kestrova/display_text.hpp"
#include "rate/rounded_index.hpp"

namespace kestrova::form {
namespace {

// As kestrova-rate's --decimals rounds an index: the digits of its display
// text, half away from zero, so that a mean of 46.85 is 46.9 as it reads.
std::string roundedText(double value, int decimals) {
    std::string out;
    return std::string(rate::roundedIndex(displayTextOf(value).view(), decimals, out));
}

// An index as kestrova-rate writes it, or rounded when asked.
std::string indexText(double index, const TableStyle& style) {
    if (style.decimals) return roundedText(index, *style.decimals);
    return std::string(displayTextOf(index).view());
}

std::string meanText(const std::optional<double>& v, const TableStyle& style) {
    return v ? roundedText(*v, style.decimals.value_or(1)) : std::string();
}

std::string indicesText(const Figures& f, const TableStyle& style) {
    std::string text;
    for (const double i : f.indices) {
        if (!text.empty()) text.push_back('/');
        text.append(indexText(i, style));
    }
    return text;
}

FormRow rowOf(std::string_view name, const Horse* h, const TableStyle& style) {
    FormRow row;
    if (h == nullptr) {
        row.cells = {std::string(name), "0", "0", "", "", "", "", "", "", "", ""};
        return row;
    }
    const Figures f = figuresOf(h->history, style.lastN);
    const auto runText = [&](const std::optional<RatedRun>& r) { return r ? indexText(r->index, style) : ""; };
    const auto dateOf = [](const std::optional<RatedRun>& r) { return r ? dateText(r->date) : ""; };
    row.cells = {std::string(name),        std::to_string(h->runs), std::to_string(h->history.rated()),
                 runText(f.last),          dateOf(f.last),          f.last ? h->lastCourse : "",
                 runText(f.best),          dateOf(f.best),          meanText(f.mean3, style),
                 meanText(f.trend, style), indicesText(f, style)};
    row.indices = f.indices;
    return row;
}

FormTable emptyTable(const TableStyle& style, bool field) {
    FormTable t;
    const auto add = [&](const OutputColumn& c) {
        t.header.emplace_back(style.japanese ? c.japanese : c.english);
        t.numbers.push_back(c.number);
    };
    for (const OutputColumn& c : kFormColumns) add(c);
    if (field) {
        for (const OutputColumn& c : kFieldColumns) add(c);
    }
    return t;
}

// The figure a field is ranked by, as it is written: two horses whose
// figures read the same share a rank.
std::optional<double> rankFigure(const FormRow& row, RankBy by) {
    const FormColumn column = by == RankBy::Best   ? FormColumn::Best
                              : by == RankBy::Last ? FormColumn::Last
                                                   : FormColumn::Mean3;
    const std::string& text = row.cells[static_cast<std::size_t>(column)];
    if (text.empty()) return std::nullopt;
#if defined(__cpp_lib_to_chars)
    double value = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
#else
    // libc++ before 17 (the page's WebAssembly build) reads no double with
    // from_chars; the tools keep the C locale's numbers, so strtod reads the same.
    if (std::isspace(static_cast<unsigned char>(text.front())) != 0) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.data() + text.size()) return std::nullopt;
    return value;
#endif
}

}  // namespace

FormTable bookTable(const FormBook& book, const TableStyle& style) {
    FormTable t = emptyTable(style, false);
    t.rows.reserve(book.horses().size());
    for (const Horse& h : book.horses()) t.rows.push_back(rowOf(h.shown(), &h, style));
    return t;
}

FormTable fieldTable(std::span<const FieldEntry> field, std::span<const std::string> passedHeader,
                     const TableStyle& style) {
    FormTable t = emptyTable(style, true);
    for (const std::string& p : passedHeader) {
        t.header.push_back(p);
        t.numbers.push_back(false);
    }
    std::vector<std::optional<double>> figures;
    for (const FieldEntry& e : field) {
        // The card's name is the one the reader has in front of them.
        const std::string_view name = !e.name.empty() ? std::string_view(e.name)
                                      : e.horse       ? e.horse->shown()
                                                      : std::string_view();
        t.rows.push_back(rowOf(name, e.horse, style));
        figures.push_back(rankFigure(t.rows.back(), style.rankBy));
    }
    const std::vector<Placing> placings = placingsOf(figures);
    for (std::size_t i = 0; i < field.size(); ++i) {
        std::vector<std::string>& cells = t.rows[i].cells;
        cells.push_back(placings[i].rank ? std::to_string(*placings[i].rank) : "");
        cells.emplace_back(placings[i].mark);
        cells.insert(cells.end(), field[i].passed.begin(), field[i].passed.end());
        cells.resize(t.header.size());  // a short card record still fills every column
    }
    return t;
}

}  // namespace kestrova::form
