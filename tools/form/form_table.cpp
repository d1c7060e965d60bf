/*
 * Turns a book's horses into rows of cells, for the whole book or for a field of entries. A single
 * routine, RowMaker's emit, sets the order of a horse's cells, and the row, CSV and sink forms
 * differ only in what they do with each cell. The headers come from a separate function, so the
 * two must keep the same column order. Field tables are made in two passes: the horses' cells
 * first, then the ranks, which need every row's figure.
 */
#include "form/form_table.hpp"

#include <charconv>

#include "form/figures.hpp"
#include "form/form_columns.hpp"
#include "form/placing.hpp"
#include "kestrova/display_text.hpp"
#include "lib/decimal/index_text.hpp"
#include "lib/decimal/rounding.hpp"
#include "lib/table/csv/field_writer.hpp"

namespace kestrova::form {
namespace {

// Indexed by position in kFormColumns, so a column added there needs an entry here. Column 0 is
// the name, which emit has already written; the two zeros are the run and rated counts.
std::string_view emptyRow(std::size_t column) {
    static constexpr std::string_view kNoRuns[] = {"", "0", "0", "", "", "", "", "", "", "", ""};
    return kNoRuns[column];
}

}  // namespace

// Both references are kept, so the book and the style must outlive the maker.
RowMaker::RowMaker(const FormBook& book, const TableStyle& style) : book_(book), style_(style) {}

// An index as kestrova-rate writes it, or rounded when asked as its
// --decimals rounds it.
void RowMaker::indexText(const DisplayText& shown, const TableStyle& style, std::string& out) {
    if (style.decimals) {
        const std::string_view r = decimal::roundedIndex(shown.view(), *style.decimals, out);
        // The rounded text may lie in out already or elsewhere; only the second case needs
        // copying.
        if (r.data() != out.data()) out.assign(r);
    } else {
        out.assign(shown.view());
    }
}

// The view returned points into out and lasts until out next changes. Without a value out is left
// as it was. With no decimals set a mean gets one, where an index keeps its display text.
std::string_view RowMaker::meanText(const std::optional<decimal::Exact>& v, const TableStyle& style, std::string& out) {
    if (!v) return {};
    out.clear();
    decimal::appendRounded(out, *v, style.decimals.value_or(1));
    return out;
}

// A cell's text must be used or copied at once: the digit and date buffers are overwritten by the
// next count or date of the same row.
template <class Cell>
void RowMaker::emit(std::string_view name, const Horse* h, std::string_view id, bool runs, Cell&& cell) {
    cell(name);
    if (style_.horseId) cell(h != nullptr && h->byId ? std::string_view(h->key) : id);
    if (h == nullptr) {
        // With runs false even the counts stay blank, so an undecided horse doesn't read as one
        // with 0 runs.
        for (std::size_t c = 1; c < kFormColumns.size(); ++c) cell(runs ? emptyRow(c) : std::string_view());
        return;
    }
    figures_ = figuresOf(book_.runsOf(*h), style_.lastN);
    const Figures& f = figures_;
    // Last and best are among the indices: each text is made once.
    if (texts_.size() < f.indices.size()) texts_.resize(f.indices.size());
    indices_.clear();
    for (std::size_t i = 0; i < f.indices.size(); ++i) {
        // Each index's text is made once (the texts were 4 % of kestrova-form's
        // time on bench/form).
        indexText(shownTexts_.textOf(f.indices[i]), style_, texts_[i]);
        if (i > 0) indices_.push_back('/');
        indices_.append(texts_[i]);
    }
    // A 32-bit count has at most 10 digits, so the 16 characters always suffice.
    const auto number = [&](std::uint32_t n) {
        const auto r = std::to_chars(digits_.data(), digits_.data() + digits_.size(), n);
        cell(std::string_view(digits_.data(), static_cast<std::size_t>(r.ptr - digits_.data())));
    };
    const auto date = [&](const std::optional<RatedRun>& r) {
        date_ = r ? text::dateText(r->date()) : std::string();
        cell(date_);
    };
    number(h->runs);
    number(h->rated);
    // texts_ only grows, so its own end may belong to an earlier horse; the last run's text is
    // found by this horse's count of indices.
    cell(f.last ? std::string_view(texts_[f.indices.size() - 1]) : std::string_view());
    date(f.last);
    course_ = f.last ? h->lastCourse.text() : std::string();
    cell(course_);
    cell(f.best ? std::string_view(texts_[f.bestAt]) : std::string_view());
    date(f.best);
    cell(meanText(f.mean3, style_, mean_));
    cell(meanText(f.trend, style_, trend_));
    cell(indices_);
}

FormRow RowMaker::row(std::string_view name, const Horse* h, std::string_view id, bool runs) {
    FormRow r;
    emit(name, h, id, runs, [&](std::string_view text) { r.cells.emplace_back(text); });
    // Without a horse, figures_ still holds the previous row's, which must not be copied.
    if (h != nullptr) r.indices = figures_.indices;
    return r;
}

void RowMaker::giveCells(csv::CellSink& sink, std::string_view name, const Horse* h) {
    emit(name, h, {}, true, [&](std::string_view text) { sink.cell(text); });
    sink.endRow();
}

void RowMaker::appendCsv(std::string& out, std::string_view name, const Horse* h) {
    // A flag rather than a test for empty text, since an empty name still needs its comma.
    bool first = true;
    emit(name, h, {}, true, [&](std::string_view text) {
        if (!first) out.push_back(',');
        first = false;
        csv::appendField(out, text);
    });
    out.push_back('\n');
}

namespace {

FormTable emptyTable(const TableStyle& style, bool field) {
    FormTable t;
    const auto add = [&](const OutputColumn& c) {
        t.header.emplace_back(style.japanese ? c.japanese : c.english);
        t.numbers.push_back(c.number);
    };
    for (const OutputColumn& c : kFormColumns) {
        add(c);
        // The identifier goes straight after the name, as in emit; rankFigure's shift by one
        // relies on it.
        if (&c == &kFormColumns.front() && style.horseId) add(kHorseIdColumn);
    }
    if (field) {
        for (const OutputColumn& c : kFieldColumns) add(c);
        add(kNoteColumn);
    }
    return t;
}

// The figure a field is ranked by, as it is written: two horses whose
// figures read the same share a rank.
std::optional<double> rankFigure(const FormRow& row, const TableStyle& style) {
    // A column's enum value is its cell's position, moved by one when the identifier is shown.
    // With one decimal, 71.16 and 71.24 are both written 71.2 and so tie.
    const std::string& text = row.cells[static_cast<std::size_t>(rankedColumn(style.rankBy)) + (style.horseId ? 1 : 0)];
    return decimal::readIndexText(text);
}

}  // namespace

FormColumn rankedColumn(RankBy by) noexcept {
    return by == RankBy::Best ? FormColumn::Best : by == RankBy::Last ? FormColumn::Last : FormColumn::Mean3;
}

FormTable bookHeader(const TableStyle& style) {
    return emptyTable(style, false);
}

FormTable bookTable(const FormBook& book, const TableStyle& style) {
    FormTable t = emptyTable(style, false);
    t.rows.reserve(book.horses().size());
    RowMaker rows(book, style);
    for (const Horse& h : book.horses()) t.rows.push_back(rows.row(h.shown(), &h));
    return t;
}

FormTable fieldTable(const FormBook& book, std::span<const FieldEntry> field, std::span<const std::string> passedHeader,
                     const TableStyle& style) {
    FormTable t = emptyTable(style, true);
    for (const std::string& p : passedHeader) {
        t.header.push_back(p);
        t.numbers.push_back(false);
    }
    std::vector<std::optional<double>> figures;
    RowMaker rows(book, style);
    for (const FieldEntry& e : field) {
        // The card's name is the one the reader has in front of them.
        const std::string_view name = !e.name.empty() ? std::string_view(e.name)
                                      : e.horse       ? e.horse->shown()
                                                      : std::string_view();
        t.rows.push_back(rows.row(name, e.horse, e.id, e.match != Match::AmbiguousName));
        figures.push_back(rankFigure(t.rows.back(), style));
    }
    // Placings are matched to entries by index, so figures needs one element per entry, including
    // those without a figure.
    const std::vector<Placing> placings = placingsOf(figures);
    for (std::size_t i = 0; i < field.size(); ++i) {
        std::vector<std::string>& cells = t.rows[i].cells;
        // Appended in the header's order: rank, mark, note, then the card's own columns.
        cells.push_back(placings[i].rank ? std::to_string(*placings[i].rank) : "");
        cells.emplace_back(placings[i].mark);
        const MatchNote& note = noteOf(field[i].match);
        cells.emplace_back(style.japanese ? note.japanese : note.name);
        cells.insert(cells.end(), field[i].passed.begin(), field[i].passed.end());
        // A card record with more fields than the header names is cut to fit as well.
        cells.resize(t.header.size());  // a short card record still fills every column
    }
    return t;
}

std::optional<double> rankedFigure(const Figures& f, RankBy by, const TableStyle& style, std::string& buffer) {
    switch (by) {
        case RankBy::Best:
            if (!f.best) return std::nullopt;
            RowMaker::indexText(displayTextOf(f.best->index), style, buffer);
            break;
        case RankBy::Last:
            if (!f.last) return std::nullopt;
            RowMaker::indexText(displayTextOf(f.last->index), style, buffer);
            break;
        case RankBy::Mean3:
            // Returning here matters: meanText would leave the buffer alone, and an earlier
            // figure's text would be read as this one's.
            if (!f.mean3) return std::nullopt;
            RowMaker::meanText(f.mean3, style, buffer);
            break;
    }
    return decimal::readIndexText(buffer);
}

void giveRow(csv::CellSink& cells, std::span<const std::string> row) {
    for (const std::string& c : row) cells.cell(c);
    cells.endRow();
}

void giveCells(csv::CellSink* cells, const FormTable& table) {
    if (cells == nullptr) return;
    giveRow(*cells, table.header);
    for (const FormRow& r : table.rows) giveRow(*cells, r.cells);
}

}  // namespace kestrova::form
