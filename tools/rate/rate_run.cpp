#include "rate/rate_run.hpp"

#include <algorithm>
#include <system_error>

#include "rate/diagnostics.hpp"
#include "rate/exit_status.hpp"
#include "rate/file_source.hpp"
#include "rate/rounded_index.hpp"

namespace kestrova::rate {
namespace {

using encoding::Encoding;

std::string at(std::string_view label, std::size_t line) {
    return std::string(label) + ":" + std::to_string(line);
}

constexpr std::string_view kUnheld = "characters that CP932 cannot hold, written as \"?\"";

}  // namespace

void RateRun::rateInput(const std::string& path) {
    const std::string label = path == "-" ? "standard input" : path;
    try {
        FileSource source(path);
        RatedInput input(source, label, options_.input, report);
        rateLines(input, label);
    } catch (const OutputError&) {
        throw;
    } catch (const std::system_error& e) {
        // Opening or reading failed; what was read before the fault stays written.
        report(label, e.code().message());
        inputError_ = true;
    }
}

void RateRun::rateLines(RatedInput& input, const std::string& label) {
    if (input.usable() && acceptHeader(input, label)) {
        for (RatedLine line; input.next(line);) {
            switch (line.kind) {
                case LineKind::Above:
                    if (out_.writeLine(line.record->text) > 0) {
                        report(at(label, line.line), kUnheld);
                        dataError_ = true;
                    }
                    break;
                case LineKind::Header:
                    if (writeHeader_) out_.writeRecord(*line.record, "index", "refusal", results_, header_.size());
                    writeHeader_ = false;
                    break;
                case LineKind::Blank: out_.writeBytes("\n"); break;
                case LineKind::Record: writeRecord(line, label); break;
            }
        }
    }
    dataError_ = dataError_ || input.dataError();
    usageError_ = usageError_ || input.usageError();
}

void RateRun::writeRecord(const RatedLine& line, const std::string& label) {
    // A record of another width keeps its own fields; the two go after them.
    static constexpr ResultColumns kAfterTheFields{};
    const bool fits = line.record->fields.size() <= header_.size() && !line.malformed;
    const std::optional<Refusal> refusal = line.rating.refusal();
    std::string_view index;
    if (!refusal) {
        index = line.rating.result.displayText();
        if (options_.decimals) index = roundedIndex(index, *options_.decimals, rounded_);
    }
    const std::size_t replaced = out_.writeRecord(*line.record, index, refusal ? refusalText(*refusal) : "",
                                                  fits ? results_ : kAfterTheFields, fits ? header_.size() : 0);
    if (replaced > 0) {
        report(at(label, line.line), kUnheld);
        dataError_ = true;
    }
}

std::string_view RateRun::refusalText(Refusal r) const noexcept {
    const RefusalText& t = kestrova::refusalText(r);
    return options_.japanese ? t.japanese : t.name;
}

void RateRun::startInput(const RatedInput& input) {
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
    if (outputEncoding_) {
        if (!std::equal(header.begin(), header.end(), header_.begin(), header_.end())) {
            report(at(label, input.headerLine()), "header differs from that of the first input; input skipped");
            dataError_ = true;
            return false;
        }
        startInput(input);
        return true;
    }
    header_.assign(header.begin(), header.end());
    results_ = {input.columns().find(Column::Index), input.columns().find(Column::Refusal)};
    outputEncoding_ = input.encoding();
    out_.setDelimiter(input.delimiter());
    writeHeader_ = true;
    startInput(input);
    if (input.encoding() == Encoding::Utf8 && input.hadByteOrderMark()) out_.writeBytes(encoding::kUtf8ByteOrderMark);
    return true;
}

int RateRun::exitStatus() const noexcept {
    if (usageError_) return kExitUsage;
    if (inputError_) return kExitNoInput;
    if (dataError_) return kExitDataError;
    return kExitOk;
}

}  // namespace kestrova::rate
