// The output as cells: one row a horse, every figure as it is written.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/figures.hpp"
#include "form/form_book.hpp"
#include "form/form_columns.hpp"
#include "form/horse_match.hpp"
#include "lib/rating/index_text_cache.hpp"
#include "lib/table/csv/cell_sink.hpp"

namespace kestrova::form {

enum class RankBy { Best, Last, Mean3 };

struct TableStyle {
    std::size_t lastN = 5;
    std::optional<int> decimals;  // last, best and indices as the engine shows them without
    RankBy rankBy = RankBy::Best;
    bool japanese = false;  // Japanese captions
    bool horseId = false;   // a horse-id column after the horse's
};

struct FormRow {
    std::vector<std::string> cells;
    std::vector<double> indices;  // the last N, oldest first, for a sparkline
};

struct FormTable {
    std::vector<std::string> header;
    std::vector<bool> numbers;  // by column: right-aligned in a text table
    std::vector<FormRow> rows;
};

// One entry of a field: the horse found for it, if any, its name as the race
// card gives it, and the card's other fields.
struct FieldEntry {
    const Horse* horse = nullptr;
    std::string name;
    std::vector<std::string> passed;
    Match match = Match::NoRuns;
    std::string id;                     // the card's identifier, shown when no horse was found
    std::vector<const Horse*> sharing;  // an ambiguous name's horses
};

// Every horse of the book, in the order met.
FormTable bookTable(const FormBook& book, const TableStyle& style);

// The header of the book's table, without rows, for output written a row
// at a time.
FormTable bookHeader(const TableStyle& style);

// The cells of horses' rows, made with buffers kept from row to row.
class RowMaker {
public:
    RowMaker(const FormBook& book, const TableStyle& style);

    // For a horse of the book, or null for one without runs; with runs
    // false the counts are empty too (a horse the tool would not choose).
    FormRow row(std::string_view name, const Horse* horse, std::string_view id = {}, bool runs = true);
    // The same row appended to out as a CSV record, made in place.
    void appendCsv(std::string& out, std::string_view name, const Horse* horse);
    // The same row's cells given to sink.
    void giveCells(csv::CellSink& sink, std::string_view name, const Horse* horse);

private:
    template <class Cell>
    void emit(std::string_view name, const Horse* horse, std::string_view id, bool runs, Cell&& cell);

public:
    // The texts the figures are written as: an index from its display text.
    static void indexText(const DisplayText& shown, const TableStyle& style, std::string& out);
    static std::string_view meanText(const std::optional<decimal::Exact>& v, const TableStyle& style, std::string& out);

private:
    const FormBook& book_;
    const TableStyle& style_;
    Figures figures_;
    std::vector<std::string> texts_;  // the indices' texts
    rate::IndexTextCache shownTexts_;
    std::string indices_;
    std::string mean_;
    std::string trend_;
    std::string date_;
    std::string course_;
    std::array<char, 16> digits_{};
};

// The column of the figure a field is ranked by.
FormColumn rankedColumn(RankBy by) noexcept;

// The field in its order, ranked, with the card's other columns after rank
// and mark; passedHeader names them.
FormTable fieldTable(const FormBook& book, std::span<const FieldEntry> field, std::span<const std::string> passedHeader,
                     const TableStyle& style);

// A figure as a row writes it and a field is ranked by (two figures that
// read the same tie), or none when the horse lacks it. buffer holds the text.
std::optional<double> rankedFigure(const Figures& figures, RankBy by, const TableStyle& style, std::string& buffer);

// A row's cells, or the header's and every row's when cells is set, given
// to the sink that shows them.
void giveRow(csv::CellSink& cells, std::span<const std::string> row);
void giveCells(csv::CellSink* cells, const FormTable& table);

}  // namespace kestrova::form
