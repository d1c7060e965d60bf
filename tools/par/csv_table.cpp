/*
 * Writes the par table as CSV into a string the caller owns, a header from the labels and then a
 * line for each row. The header follows the order of labels.columns while appendRow has its order
 * written out, so the two must be changed together.
 */
#include "par/csv_table.hpp"

#include "lib/table/csv/field_writer.hpp"
#include "par/number_text.hpp"

namespace kestrova::par {
namespace {

void appendRow(std::string& out, const ParRow& row, const Labels& labels) {
    using csv::appendField;
    appendField(out, row.course.venueName());
    out.push_back(',');
    appendField(out, labels.surface(row.course.surface));
    out.push_back(',');
    appendField(out, goingText(row.course.going));
    out.push_back(',');
    appendShortest(out, row.distance);
    out.push_back(',');
    appendShortest(out, row.index);
    out.push_back(',');
    // Without a time both cells stay empty, but their commas are still written, so the note keeps
    // its column.
    if (row.par.tenths) appendClockTime(out, *row.par.tenths);
    out.push_back(',');
    if (row.par.tenths) appendSeconds(out, *row.par.tenths);
    out.push_back(',');
    appendField(out, labels.note(row.par.note));
    out.push_back('\n');
}

}  // namespace

void appendCsvTable(std::string& out, const std::vector<ParRow>& rows, const Labels& labels) {
    for (std::size_t c = 0; c < labels.columns.size(); ++c) {
        if (c > 0) out.push_back(',');
        csv::appendField(out, labels.columns[c]);
    }
    out.push_back('\n');
    for (const ParRow& row : rows) appendRow(out, row, labels);
}

}  // namespace kestrova::par
