/*
 * Reads each input line by line and writes it back with its results, in one format for the whole
 * output. rateInput opens the bytes, rateLines pulls lines from a RatedInput, rateLine sorts them
 * by kind, and writeRecord picks the texts for the result columns. The first header that
 * acceptHeader takes fixes the encoding, delimiter, line ends and column places; startInput then
 * adapts the sink to each accepted input and must run before its lines are written. Problems set
 * flags that exitStatus turns into one status, while an OutputError passes through to the caller.
 */
#include "rate/rate_run.hpp"

#include <algorithm>
#include <system_error>

#include "common/exit_status.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "lib/cli/reporter.hpp"
#include "lib/decimal/rounding.hpp"
#include "lib/table/file_source.hpp"
#include "rate/rated_columns.hpp"

namespace kestrova::rate {
namespace {

using encoding::Encoding;

std::string at(std::string_view label, std::size_t line) {
    return std::string(label) + ":" + std::to_string(line);
}

constexpr const char* kUnheld = i18n::marked("characters that CP932 cannot hold, written as \"?\"");

}  // namespace

// An empty reporter falls back to cli::report, so report_ can be called without a test.
RateRun::RateRun(OutputSink& out, const RunOptions& options, table::Reporter report)
    : out_(out), options_(options), report_(report ? std::move(report) : table::Reporter(cli::report)) {
    if (options.tally != nullptr) out_.keepCellsIn(options.tally->cells);
}

void RateRun::rateInput(const std::string& path) {
    const std::string label = path == "-" ? i18n::translate("standard input") : path;
    try {
        if (path == "-" && options_.standardInput) {
            // The first reading has already used up these bytes, so they are replayed from the
            // start.
            options_.standardInput->rewind();
            rateInput(*options_.standardInput, label);
            return;
        }
        table::FileSource source(path);
        rateInput(source, label);
    } catch (const OutputError&) {
        // An output failure concerns the whole run, so it leaves here instead of being reported
        // against this input.
        throw;
    } catch (const std::system_error& e) {
        // Opening failed.
        report_(label, i18n::errorText(e.code()));
        inputError_ = true;
    }
}

void RateRun::rateInput(table::InputBytes& bytes, const std::string& label) {
    try {
        RatedInput input(bytes, label, options_.input, report_, options_.ratings);
        rateLines(input, bytes, label);
    } catch (const OutputError&) {
        throw;
    } catch (const std::system_error& e) {
        // Reading failed; what was read before the fault stays written.
        report_(label, i18n::errorText(e.code()));
        inputError_ = true;
    }
}

void RateRun::rateLines(RatedInput& input, table::InputBytes& bytes, const std::string& label) {
    // acceptHeader is asked only about a usable input; the flags below are taken over even when
    // the input is skipped.
    if (input.usable() && acceptHeader(input, label)) {
        // --jobs: the rest is cut into pieces from the first record on, which
        // the reading itself gives (it tells an input of a header alone).
        bool pieces = inPieces();
        for (RatedLine line; input.next(line);) {
            rateLine(line, label, input);
            if (pieces && line.kind == table::LineKind::Record) {
                // The first record has been rated by this loop, and the pieces take what follows
                // it. On true nothing is left to read here; on false the loop goes on by itself,
                // and pieces is cleared so that the attempt is not repeated at every record.
                if (rateInPieces(input, bytes, label)) break;
                pieces = false;
            }
        }
    }
    dataError_ = dataError_ || input.dataError();
    usageError_ = usageError_ || input.usageError();
}

void RateRun::rateLine(const RatedLine& line, const std::string& label, const RatedInput& input) {
    switch (line.kind) {
        case table::LineKind::Above:
            if (out_.writeLine(line.record->text) > 0) {
                report_(at(label, line.line), i18n::translate(kUnheld));
                dataError_ = true;
            }
            break;
        case table::LineKind::Header:
            // Set by acceptHeader for the first accepted input only, so the headers of later
            // inputs are dropped. A run made for a piece starts with it false and writes none.
            if (writeHeader_) {
                out_.writeRecord(
                    *line.record, ratedColumnName(RatedColumnKind::Index), ratedColumnName(RatedColumnKind::Refusal),
                    results_, header_.size(),
                    {ratedColumnName(RatedColumnKind::Variant), ratedColumnName(RatedColumnKind::Adjusted)});
            }
            writeHeader_ = false;
            break;
        case table::LineKind::Blank: out_.writeBytes("\n"); break;
        case table::LineKind::Record: writeRecord(line, label, input); break;
    }
}

void RateRun::writeRecord(const RatedLine& line, const std::string& label, const RatedInput& input) {
    // A record of another width keeps its own fields; the results go after them.
    ResultColumns afterTheFields;
    afterTheFields.withVariant = results_.withVariant;
    // With a header of 12 cells, a record of 12 or 10 fields uses the header's result places and
    // the width 12; one of 13 fields, or a malformed one, gets the default places and the width 0.
    const bool fits = line.record->fields.size() <= header_.size() && !line.malformed;
    // A record of a run read with two times is refused, as kestrova-form refuses it.
    const bool conflicting =
        options_.variant && !line.malformed && options_.variant->conflicting(line.fields, line.rating, input);
    const Rating& rating = conflicting ? conflicted_ : line.rating;
    const std::optional<Refusal> refusal = rating.refusal();
    // Just one of these two is filled: the refusal's text, or else the index.
    std::string_view index;
    std::string_view refused;
    if (refusal) {
        refused = refusalText(*refusal);
    } else {
        index = rating.result.displayText();
        // rounded_ is a member, so what is put in it is still there when the record is written
        // below.
        if (options_.decimals) index = decimal::roundedIndex(index, *options_.decimals, rounded_);
    }
    if (options_.variant && !line.malformed) {
        options_.variant->columnsOf(line.fields, rating, variantText_, adjustedText_);
    } else {
        // These strings are reused from record to record; uncleared, a malformed record would show
        // the texts of the one before.
        variantText_.clear();
        adjustedText_.clear();
    }
    const std::size_t replaced = out_.writeRecord(*line.record, index, refused, fits ? results_ : afterTheFields,
                                                  fits ? header_.size() : 0, {variantText_, adjustedText_});
    if (options_.tally) {
        ++options_.tally->records;
        if (refusal) ++options_.tally->refused;
    }
    if (replaced > 0) {
        report_(at(label, line.line), i18n::translate(kUnheld));
        dataError_ = true;
    }
}

std::string_view RateRun::refusalText(Refusal r) const noexcept {
    const RefusalText& t = kestrova::refusalText(r);
    // The Japanese text is a view into japanese_, good only until startInput refills it for the
    // next input.
    return options_.japanese ? std::string_view(japanese_[static_cast<std::size_t>(r)]) : t.name;
}

// A record is written in its input's encoding and converted on the way out
// with its fields, so the Japanese refusal texts are held in that encoding.
void RateRun::startInput(const RatedInput& input) {
    if (options_.japanese) {
        std::unique_ptr<encoding::Converter> toInput;
        if (input.encoding() != Encoding::Utf8)
            toInput = std::make_unique<encoding::Converter>(Encoding::Utf8, input.encoding());
        for (const RefusalText& t : kRefusalTexts) {
            // Placed by the refusal's own value, which is how refusalText looks it up, not by its
            // position in the table.
            std::string& text = japanese_[static_cast<std::size_t>(t.refusal)];
            text.clear();
            if (toInput) {
                toInput->convertReplacing(t.japanese, text);
            } else {
                text = t.japanese;
            }
        }
    }
    // If the output is UTF-8 and this input CP932, recode_ converts CP932 to UTF-8. For equal
    // encodings it stays null, and passing that null on stops the sink from using the last input's
    // converter. outputEncoding_ is dereferenced here, so acceptHeader must have set it.
    recode_.reset();
    if (input.encoding() != *outputEncoding_)
        recode_ = std::make_unique<encoding::Converter>(input.encoding(), *outputEncoding_);
    out_.recodeWith(recode_.get());
    out_.setInputDelimiter(input.delimiter());
}

// The first usable header is written once, in the first input's encoding
// and delimiter; every later input must repeat it field for field, or it is
// skipped whole.
bool RateRun::acceptHeader(const RatedInput& input, const std::string& label) {
    const auto header = input.header();
    // A set outputEncoding_ also means that a first header has been accepted.
    if (outputEncoding_) {
        // Both ends are given, so a header with fewer or more cells differs as well.
        if (!std::equal(header.begin(), header.end(), header_.begin(), header_.end())) {
            report_(at(label, input.headerLine()),
                    i18n::translate("header differs from that of the first input; input skipped"));
            dataError_ = true;
            return false;
        }
        startInput(input);
        return true;
    }
    if (options_.variant) {
        const std::vector<std::string> problems = options_.variant->checkHeader(header, input.columns());
        for (const std::string& p : problems) report_(at(label, input.headerLine()), p);
        if (!problems.empty()) {
            dataError_ = true;
            // Nothing of this input has been kept yet, so the next one can still become the first.
            return false;
        }
    }
    header_.assign(header.begin(), header.end());
    results_ = ResultColumns();
    results_.index = input.columns().find(Column::Index);
    results_.refusal = input.columns().find(Column::Refusal);
    if (options_.variant) {
        results_.variant = options_.variant->variantColumn();
        results_.adjusted = options_.variant->adjustedColumn();
        results_.withVariant = true;
    }
    outputEncoding_ = input.encoding();
    outputDelimiter_ = input.delimiter();
    crlf_ = input.crlf();
    out_.setDelimiter(outputDelimiter_);
    out_.setCrLf(crlf_);
    if (options_.tally) {
        options_.tally->encoding = input.encoding();
        options_.tally->delimiter = input.delimiter();
        options_.tally->crlf = input.crlf();
        options_.tally->byteOrderMark = input.encoding() == Encoding::Utf8 && input.hadByteOrderMark();
    }
    writeHeader_ = true;
    // Needs outputEncoding_ from above. The encodings are equal here, so no converter is set and
    // the byte-order mark goes out unchanged, ahead of any line.
    startInput(input);
    if (input.encoding() == Encoding::Utf8 && input.hadByteOrderMark()) out_.writeBytes(encoding::kUtf8ByteOrderMark);
    return true;
}

// Several flags may be set; a usage error outranks an input that could not be read, which outranks
// bad data.
int RateRun::exitStatus() const noexcept {
    if (usageError_) return tools::kExitUsage;
    if (inputError_) return tools::kExitNoInput;
    if (dataError_) return tools::kExitDataError;
    return tools::kExitOk;
}

}  // namespace kestrova::rate
