#include "rate/rate_run.hpp"

#include <algorithm>
#include <system_error>

#include "common/exit_status.hpp"
#include "encoding/detect.hpp"
#include "rate/diagnostics.hpp"
#include "rate/file_source.hpp"
#include "rate/refusal.hpp"

namespace kestrova::rate {
namespace {

using encoding::Encoding;

std::string at(std::string_view label, std::size_t line) {
    return std::string(label) + ":" + std::to_string(line);
}

std::string malformedMessage(const csv::Record& r) {
    return "malformed record: " + std::string(csv::malformationText(*r.malformation));
}

bool ascii(std::string_view text) noexcept {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Every input is read once to tell its encoding, then again to be rated, so
// that nothing of a file in neither encoding is rated.
std::optional<Encoding> encodingOf(FileSource& source, std::string_view label) {
    source.makeRewindable();
    const auto d =
        encoding::detectEncoding([&](std::span<char> out) { return source.read(out); }, [&] { source.rewind(); });
    source.rewind();
    if (!d.encoding)
        report(at(label, d.faultLine), "bytes that are neither UTF-8 nor CP932 (Shift_JIS); input skipped");
    return d.encoding;
}

}  // namespace

void RateRun::rateInput(const std::string& path) {
    const std::string label = path == "-" ? "standard input" : path;
    try {
        FileSource source(path);
        const auto e = options_.encoding ? options_.encoding : encodingOf(source, label);
        if (!e) {
            dataError_ = true;
            return;
        }
        csv::Reader reader(source);
        rateRecords(reader, {label, *e});
    } catch (const OutputError&) {
        throw;
    } catch (const std::system_error& e) {
        // Opening or reading failed; what was read before the fault stays written.
        report(label, e.code().message());
        inputError_ = true;
    }
}

void RateRun::rateRecords(csv::Reader& reader, const Input& input) {
    csv::Record record;
    if (!reader.next(record)) return;  // empty input: no header, nothing to rate
    if (!acceptHeader(record, reader, input)) {
        dataError_ = true;
        return;
    }
    while (reader.next(record)) rateRecord(record, input);
}

void RateRun::rateRecord(const csv::Record& record, const Input& input) {
    if (record.blank()) {
        out_.writeBytes("\n");
        return;
    }
    // A record of another width keeps its own fields; the two go after them.
    static constexpr ResultColumns kAfterTheFields{};
    const ResultColumns& columns = record.fields.size() == header_.size() ? results_ : kAfterTheFields;
    std::span<const std::string_view> fields;
    if (record.malformation) {
        report(at(input.label, record.faultLine), malformedMessage(record));
    } else if (!fieldsInUtf8(record, input, false, fields)) {
        report(at(input.label, record.line), "bytes that are not CP932 (Shift_JIS)");
    } else {
        const Rating rating = rater_->rate(fields);
        const std::string_view refusal = rating.refusal();
        const std::string_view index = refusal.empty() ? rating.result.displayText() : std::string_view{};
        if (out_.writeRecord(record, index, refusal, columns) > 0) {
            report(at(input.label, record.line), "characters that CP932 cannot hold, written as \"?\"");
            dataError_ = true;
        }
        return;
    }
    dataError_ = true;
    out_.writeRecord(record, {}, kMalformedRecord, columns);
}

bool RateRun::convertFields(const csv::Record& record, bool every, std::span<const std::string_view>& fields) {
    if (!toUtf8_) toUtf8_ = std::make_unique<encoding::Converter>(Encoding::Cp932, Encoding::Utf8);
    utf8Fields_.assign(record.fields.begin(), record.fields.end());
    if (converted_.size() < utf8Fields_.size()) converted_.resize(utf8Fields_.size());
    for (std::size_t i = 0; i < utf8Fields_.size(); ++i) {
        const bool read = every || (i < rated_.size() && rated_[i]);
        if (!read || ascii(utf8Fields_[i])) continue;
        converted_[i].clear();
        if (toUtf8_->convert(utf8Fields_[i], converted_[i])) return false;
        utf8Fields_[i] = converted_[i];
    }
    fields = utf8Fields_;
    return true;
}

void RateRun::startInput(Encoding e) {
    recode_.reset();
    if (e != *outputEncoding_) recode_ = std::make_unique<encoding::Converter>(e, *outputEncoding_);
    out_.recodeWith(recode_.get());
}

// The first usable header is written once; every later input must repeat it
// field for field, or it is skipped whole.
bool RateRun::acceptHeader(const csv::Record& header, const csv::Reader& reader, const Input& input) {
    if (header.malformation) {
        report(at(input.label, header.faultLine), malformedMessage(header) + " in the header; input skipped");
        return false;
    }
    if (!rater_) return adoptFirstHeader(header, reader, input);
    std::span<const std::string_view> fields;
    if (!fieldsInUtf8(header, input, true, fields) ||
        !std::equal(fields.begin(), fields.end(), header_.begin(), header_.end())) {
        report(at(input.label, header.line), "header differs from that of the first input; input skipped");
        return false;
    }
    startInput(input.encoding);
    return true;
}

bool RateRun::adoptFirstHeader(const csv::Record& header, const csv::Reader& reader, const Input& input) {
    std::span<const std::string_view> fields;
    if (!fieldsInUtf8(header, input, true, fields)) {
        report(at(input.label, header.line), "bytes that are not CP932 (Shift_JIS) in the header; input skipped");
        return false;
    }
    const HeaderCheck check = locateColumns(fields);
    for (const std::string& p : check.problems) report(at(input.label, header.line), p);
    if (!check.problems.empty()) return false;
    header_.assign(fields.begin(), fields.end());
    rater_.emplace(check.positions, header_.size(), options_.windowFallback);
    results_ = {check.positions.find(Column::Index), check.positions.find(Column::Refusal)};
    rated_.assign(header_.size(), false);
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        const auto column = static_cast<Column>(c);
        if (column == Column::Index || column == Column::Refusal) continue;
        if (const auto i = check.positions.find(column)) rated_[*i] = true;
    }
    outputEncoding_ = input.encoding;
    startInput(input.encoding);
    if (input.encoding == Encoding::Utf8 && reader.hadByteOrderMark()) out_.writeBytes(encoding::kUtf8ByteOrderMark);
    out_.writeRecord(header, "index", "refusal", results_);
    return true;
}

int RateRun::exitStatus() const noexcept {
    if (inputError_) return tools::kExitNoInput;
    if (dataError_) return tools::kExitDataError;
    return tools::kExitOk;
}

}  // namespace kestrova::rate
