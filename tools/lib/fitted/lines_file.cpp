/*
 * Turns a lines file into entries of a LineBook, row by row, and sums up the outcome as an exit
 * status. loadRequested sets up the book and passes it down through loadLines and readLinesFile to
 * readLines, where a Reading finds the header, keeps its column positions and then adds each row
 * it can read. Bad rows are reported and passed over, so the book may hold lines even when the
 * status is kExitDataError; a std::system_error ends the reading with kExitNoInput.
 */
#include "lib/fitted/lines_file.hpp"

#include <array>
#include <optional>
#include <system_error>

#include "common/exit_status.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "kestrova/number_text.hpp"
#include "lib/fitted/lines_columns.hpp"
#include "lib/table/column_names.hpp"
#include "lib/table/file_source.hpp"
#include "lib/table/table_input.hpp"
#include "lib/text/field_text.hpp"
#include "lib/text/names.hpp"

namespace kestrova::fitted {
namespace {

using i18n::message;
using i18n::translate;

// The columns row() cannot do without. A file lacking Course or Status still reads, and Races,
// Distances and ResidualSd are not looked at by row().
constexpr std::array kNeeded{LinesColumn::Venue, LinesColumn::Surface, LinesColumn::Going, LinesColumn::A,
                             LinesColumn::B};

class Reading {
public:
    Reading(table::InputBytes& bytes, const std::string& label, LineBook& book, const table::Reporter& report)
        : bytes_(bytes), label_(label), book_(book), report_(report) {}

    int read() {
        // Read as every table is: the encoding told from the bytes, the
        // delimiter from the header, a title line or two above it.
        table::TableInput input(bytes_, label_, options_, report_);
        input.allowNoRecords();  // kestrova-lines writes a header alone when no race could be fitted
        const bool found = input.findHeader([this](std::span<const std::string_view> cells,
                                                   std::span<const std::string_view>) { return header(cells); });
        if (!found) {
            // Said only when the input has noted no error of its own, so that one bad header is
            // not told twice.
            if (!input.dataError() && !input.usageError()) input.report(1, translate("lines file has no header"));
            return tools::kExitDataError;
        }
        for (table::TableLine line; input.next(line);) {
            if (line.kind != table::LineKind::Record || line.malformed) continue;  // a malformed one is reported
            fields_ = line.fields;
            if (const std::string problem = row(); !problem.empty()) {
                input.report(line.line, problem);
                faulty_ = true;
            }
        }
        return faulty_ || input.dataError() ? tools::kExitDataError : tools::kExitOk;
    }

private:
    // Positions are gathered in a local array first. With the five needed columns in cells 0 to 4,
    // named comes to 5, missing stays empty, and Course and Status stay unset.
    table::HeaderVerdict header(std::span<const std::string_view> cells) {
        table::HeaderVerdict verdict;
        std::array<std::optional<std::size_t>, kLinesColumnCount> at{};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            for (std::size_t c = 0; c < kLinesColumnCount; ++c) {
                if (table::quantityNamed(cells[i]) != kLinesQuantities[c]) continue;
                if (at[c]) {
                    verdict.problems.push_back(
                        message("header names the column {1} twice", {quoted(static_cast<LinesColumn>(c))}));
                }
                at[c] = i;
                ++verdict.named;
            }
        }
        for (const LinesColumn c : kNeeded) {
            if (!at[static_cast<std::size_t>(c)])
                verdict.missing.push_back(message("header lacks the column {1}", {quoted(c)}));
        }
        // Positions are kept only from a line accepted as the header, so a line turned down leaves
        // at_ untouched.
        if (verdict.isHeader()) at_ = at;
        return verdict;
    }

    static std::string quoted(LinesColumn c) {
        std::string text = "\"";
        text.append(linesColumnName(c)).append("\"");
        return text;
    }

    const std::optional<std::size_t>& at(LinesColumn c) const { return at_[static_cast<std::size_t>(c)]; }

    // Empty for a column the header lacks and for a row too short to reach it, so row() treats
    // both like an empty cell.
    std::string_view text(LinesColumn c) {
        const auto& i = at(c);
        return i && *i < fields_.size() ? cells_.read(fields_[*i]) : std::string_view{};
    }

    // The problem with the row, or nothing when it sets a line or says it
    // has none.
    std::string row() {
        // Checked before anything else, so a row with another status may leave its coefficients
        // empty without being reported.
        if (at(LinesColumn::Status) && text(LinesColumn::Status) != kStatusOk) return {};
        // Copied, because cells_ reads the later columns before the venue is used.
        const std::string venue(text(LinesColumn::Venue));
        if (venue.empty()) return translate("no venue");
        Surface surface = Surface::Turf;
        switch (names::readSurface(text(LinesColumn::Surface))) {
            case names::SurfaceName::Turf: break;
            case names::SurfaceName::Dirt: surface = Surface::Dirt; break;
            default: return translate("a surface that is neither turf nor dirt");
        }
        const std::optional<Going> going = names::readGoing(text(LinesColumn::Going));
        if (!going) return translate("a going that is none of 良, 稍重, 重, 不良");
        // Without a course column the text is empty, which readCourseWord takes as None and not as
        // an error.
        const std::optional<CourseWord> course = readCourseWord(text(LinesColumn::Course));
        if (!course) return translate("a course that is none of 内, 外, 直線");
        const std::optional<double> a = readNumberText(text(LinesColumn::A));
        const std::optional<double> b = readNumberText(text(LinesColumn::B));
        if (!a || !b) return translate("a or b is no number");
        switch (book_.add(venue, surface, *going, *course, {*a, *b})) {
            case LineBook::Added::Set:
            // No problem with the row: the book counts it, and loadLines tells the count once for
            // the whole file.
            case LineBook::Added::SetAside: return {};
            case LineBook::Added::Twice: break;
        }
        return translate(
            "a second line for a venue, surface, going and course the file gives already; the first "
            "stands");
    }

    table::InputBytes& bytes_;
    const std::string& label_;
    LineBook& book_;
    const table::Reporter& report_;
    const table::TableOptions options_;
    std::span<const std::string_view> fields_;
    std::array<std::optional<std::size_t>, kLinesColumnCount> at_{};
    text::FieldReader cells_;
    bool faulty_ = false;
};

}  // namespace

int readLines(table::InputBytes& bytes, const std::string& label, LineBook& book, const table::Reporter& report) {
    try {
        return Reading(bytes, label, book, report).read();
    } catch (const std::system_error& e) {
        report(label, i18n::errorText(e.code()));
        return tools::kExitNoInput;
    }
}

// The FileSource is made inside this try, so a std::system_error from making it is reported here;
// the catch in readLines covers only the reading itself.
int readLinesFile(const std::string& path, LineBook& book, const table::Reporter& report) {
    try {
        table::FileSource source(path);
        return readLines(source, path, book, report);
    } catch (const std::system_error& e) {
        report(path, i18n::errorText(e.code()));
        return tools::kExitNoInput;
    }
}

int loadLines(const std::string& path, LineBook& book, const table::Reporter& report) {
    const int status = readLinesFile(path, book, report);
    if (book.setAside() > 0) {
        report(path, message("rows for the ten JRA venues set aside: {1}; the built-in lines stand (--replace-builtin "
                             "rates on them)",
                             {std::to_string(book.setAside())}));
    }
    return status;
}

}  // namespace kestrova::fitted

namespace kestrova::fitted {

int loadRequested(const LinesRequest& r, LineBook& book, const table::Reporter& report) {
    // --replace-builtin needs --lines: the option tables refuse it alone.
    if (r.file.empty()) return tools::kExitOk;
    // A fresh book replaces the one passed in, dropping what it held. The flag has to be in place
    // before the first row, since add() decides by it whether to set a line aside.
    book = LineBook(r.replaceBuiltin);
    return loadLines(r.file, book, report);
}

}  // namespace kestrova::fitted
