#include "lib/table/table_input.hpp"

#include <algorithm>
#include <cstring>

#include "i18n/translate.hpp"
#include "lib/table/csv/delimiter.hpp"
#include "lib/table/encoding/detect.hpp"
#include "lib/table/encoding/utf8_check.hpp"
#include "lib/text/field_text.hpp"

namespace kestrova::table {
namespace {

using encoding::Encoding;
using i18n::message;
using i18n::translate;

// A title line or two may stand above the header; a file whose first ten
// lines name no columns is no table of races.
constexpr std::size_t kHeaderLines = 10;

bool ascii(std::string_view text) noexcept {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The malformation's text is a whole literal, so its view ends in a NUL.
const char* translatedMalformation(csv::Malformation m) {
    return translate(csv::malformationText(m).data());
}

}  // namespace

std::string_view TableInput::notInEncodingText(Encoding e) {
    return e == Encoding::Utf8 ? translate("bytes that are not UTF-8")
                               : translate("bytes that are not CP932 (Shift_JIS)");
}

std::size_t MemoryBytes::read(std::span<char> out) {
    const std::size_t n = std::min(out.size(), rest_.size());
    if (n > 0) std::memcpy(out.data(), rest_.data(), n);
    rest_.remove_prefix(n);
    return n;
}

// The header outlives the reads of the lines above it, so it keeps its own
// copy of the bytes.
struct TableInput::KeptHeader {
    std::string text;
    std::vector<std::string> raw;
    csv::Record record;
};

TableInput::TableInput(InputBytes& bytes, std::string label, const TableOptions& options, Reporter report)
    : bytes_(bytes), label_(std::move(label)), options_(options), report_(std::move(report)) {
    forcedEncoding_ = options.encoding.has_value();
    if (options.encoding) {
        encoding_ = *options.encoding;
    } else {
        // Read once to tell the encoding, then again to be read, so that
        // nothing of an input in neither encoding is taken.
        bytes_.makeRewindable();
        const auto d =
            encoding::detectEncoding([&](std::span<char> out) { return bytes_.read(out); }, [&] { bytes_.rewind(); });
        bytes_.rewind();
        if (!d.encoding) {
            this->report(d.faultLine, translate("bytes that are neither UTF-8 nor CP932 (Shift_JIS); input skipped"));
            dataError_ = true;
            return;
        }
        encoding_ = *d.encoding;
    }
    reader_ = std::make_unique<csv::Reader>(bytes_);
    if (options.delimiter) reader_->setDelimiter(*options.delimiter);
}

TableInput::TableInput(InputBytes& bytes, const TableInput& from, std::size_t firstLine, Reporter report)
    : bytes_(bytes),
      label_(from.label_),
      options_(from.options_),
      report_(std::move(report)),
      encoding_(from.encoding_),
      forcedEncoding_(from.forcedEncoding_),
      delimiter_(from.delimiter_),
      reader_(std::make_unique<csv::Reader>(bytes)),
      readingRecords_(true),
      whole_(from.whole_),
      headerUtf8_(from.headerUtf8_),
      lineDelimiter_(from.delimiter_),
      usable_(from.usable_) {
    reader_->setDelimiter(delimiter_);
    reader_->resumeAt(firstLine);
    convertOnly(from.convert_);  // and what is made of it
}

TableInput::~TableInput() = default;

std::optional<TableInput::Unread> TableInput::unread() const noexcept {
    if (!readingRecords_ || !reader_ || reader_->skipping()) return std::nullopt;
    return Unread{reader_->unread(), reader_->nextLine()};
}

bool TableInput::crlf() const noexcept {
    return header_ && header_->record.crlf;
}

std::size_t TableInput::headerLine() const noexcept {
    return header_ ? header_->record.line : 0;
}

std::string_view TableInput::headerText() const noexcept {
    return header_ ? std::string_view(header_->text) : std::string_view();
}

void TableInput::report(std::size_t line, std::string_view what) {
    report_(label_ + ":" + std::to_string(line), what);
}

// A line with tabs and no comma outside quotes is split at tabs: a table
// copied from a web page.
bool TableInput::readLine(csv::Record& record) {
    lineDelimiter_ = reader_->delimiter();
    if (!reader_->next(record)) return false;
    if (options_.delimiter || record.text.find('\t') == std::string_view::npos || !csv::tabSeparated(record.text))
        return true;
    reader_->readAgain();
    reader_->setDelimiter('\t');
    const bool read = reader_->next(record);
    lineDelimiter_ = '\t';
    reader_->setDelimiter(',');
    return read;
}

bool TableInput::findHeader(const HeaderTest& test) {
    if (!reader_) return false;
    std::optional<std::size_t> bestLine;
    HeaderVerdict best;
    std::optional<csv::Malformation> malformation;  // of the first malformed line, which may be the header
    std::size_t malformedLine = 0;
    std::size_t undecodable = 0;  // the first line not in the input's encoding
    std::vector<std::string_view> cells;
    std::vector<std::string> folded;
    for (std::size_t n = 0; n < kHeaderLines && readLine(record_); ++n) {
        if (record_.malformation && !malformation) {
            malformation = record_.malformation;
            malformedLine = record_.faultLine;
        }
        const bool decodes = !record_.malformation && !record_.blank() && decode(record_, true);
        if (!decodes && !record_.malformation && !record_.blank() && undecodable == 0) undecodable = record_.line;
        if (decodes) {
            folded.assign(decoded_.size(), {});
            cells.clear();
            for (std::size_t i = 0; i < decoded_.size(); ++i) {
                text::FieldReader reader;
                folded[i] = std::string(reader.read(decoded_[i]));
                cells.push_back(folded[i]);
            }
            HeaderVerdict verdict = test(cells, decoded_);
            if (verdict.isHeader()) {
                for (const std::string& u : verdict.usage) report(record_.line, u);
                for (const std::string& p : verdict.problems) report(record_.line, p);
                usageError_ = !verdict.usage.empty();
                dataError_ = !verdict.problems.empty();
                if (usageError_ || dataError_) return false;
                adoptHeader(record_, decoded_);
                usable_ = true;
                whole_ = encoding_ == Encoding::Utf8 && !forcedEncoding_;
                return true;
            }
            if (!bestLine || verdict.named > best.named) {
                bestLine = record_.line;
                best = std::move(verdict);
            }
        }
        above_.push_back({record_.line, std::string(record_.text)});
    }
    if (malformation && (!bestLine || best.named == 0)) {
        report(malformedLine,
               message("malformed record: {1} in the header; input skipped", {translatedMalformation(*malformation)}));
        dataError_ = true;
        return false;
    }
    if (undecodable != 0 && (!bestLine || best.named == 0)) {
        report(undecodable, encoding_ == Encoding::Utf8
                                ? translate("bytes that are not UTF-8 in the header; input skipped")
                                : translate("bytes that are not CP932 (Shift_JIS) in the header; input skipped"));
        dataError_ = true;
        return false;
    }
    if (!bestLine) {
        reportNoRecords(translate("no records"));  // nothing but blank lines
        return false;
    }
    for (const std::string& m : best.missing) report(*bestLine, m);
    dataError_ = true;
    return false;
}

void TableInput::adoptHeader(const csv::Record& record, std::span<const std::string_view> utf8) {
    delimiter_ = lineDelimiter_;
    reader_->setDelimiter(delimiter_);
    headerUtf8_.assign(utf8.begin(), utf8.end());
    header_ = std::make_unique<KeptHeader>();
    header_->text = record.text;
    header_->raw.assign(record.fields.begin(), record.fields.end());
    header_->record.line = record.line;
    header_->record.plain = record.plain;
    header_->record.crlf = record.crlf;
    header_->record.crlf = record.crlf;
    header_->record.text = header_->text;
    header_->record.fields.assign(header_->raw.begin(), header_->raw.end());
}

// The fields in UTF-8 in decoded_, as many as the header has when the record
// is shorter; false when one does not decode. Of CP932, only the fields
// convertOnly names are converted unless every one is asked for; an input
// whose encoding was told from its bytes decodes whole.
bool TableInput::decode(const csv::Record& record, bool every) {
    const std::size_t width = std::max(record.fields.size(), headerUtf8_.size());
    if (encoding_ == Encoding::Utf8) {
        if (record.fields.size() == width) {
            decoded_ = record.fields;  // the common case: nothing to copy
        } else {
            fields_.assign(record.fields.begin(), record.fields.end());
            fields_.resize(width);
            decoded_ = fields_;
        }
        return !forcedEncoding_ || encoding::isUtf8(record.text);
    }
    fields_.assign(record.fields.begin(), record.fields.end());
    fields_.resize(width);
    decoded_ = fields_;
    if (!toUtf8_) toUtf8_ = std::make_unique<encoding::Converter>(Encoding::Cp932, Encoding::Utf8);
    if (converted_.size() < width) converted_.resize(width);
    // The fields go into one buffer that only grows, written in place by the
    // converter's table where it applies, and only those asked for are
    // looked at: a string per field, resized and filled for every
    // conversion, and a test of every field against a vector<bool>, were a
    // quarter of kestrova-rate's time on a CP932 file. Measured with the
    // quicker check of the whole input (bench/rate/run.sh, cp932-1M, A/B in
    // one run): 3.17 against 2.87 M records/s.
    const bool all = every || forcedEncoding_ || convert_.empty();
    if (all && everyField_.size() != width) {
        everyField_.resize(width);
        for (std::size_t i = 0; i < width; ++i) everyField_[i] = i;
    }
    const std::span<const std::size_t> which =
        all ? std::span<const std::size_t>(everyField_)
            : std::span<const std::size_t>(
                  convertAt_.data(),
                  static_cast<std::size_t>(std::lower_bound(convertAt_.begin(), convertAt_.end(), width) -
                                           convertAt_.begin()));
    std::size_t room = 0;
    for (const std::size_t i : which) room += encoding::Converter::roomFor(fields_[i].size());
    if (arena_.size() < room) arena_.resize(room);
    char* to = arena_.data();
    for (std::size_t k = 0; k < which.size(); ++k) {
        k += toUtf8_->convertFieldsInto(fields_, which.subspan(k), to);
        if (k == which.size()) break;
        const std::size_t i = which[k];
        if (ascii(fields_[i])) continue;
        converted_[i].clear();
        if (toUtf8_->convert(fields_[i], converted_[i])) return false;
        fields_[i] = converted_[i];
    }
    return true;
}

bool TableInput::nextBeforeRecords(TableLine& line) {
    if (!usable_) return false;
    line.malformed = false;
    line.fields = {};
    if (aboveGiven_ < above_.size()) {
        const KeptLine& kept = above_[aboveGiven_++];
        line.kind = LineKind::Above;
        line.line = kept.line;
        record_ = {};
        record_.text = kept.text;
        line.record = &record_;
        return true;
    }
    if (!headerGiven_) {
        headerGiven_ = true;
        line.kind = LineKind::Header;
        line.line = header_->record.line;
        line.record = &header_->record;
        fields_.assign(headerUtf8_.begin(), headerUtf8_.end());
        line.fields = fields_;
        return true;
    }
    // Up to the first record, which may never come.
    if (ended_ || !reader_->next(record_)) {
        if (!ended_) reportNoRecords(translate("only a header"));
        ended_ = true;
        return false;
    }
    line.record = &record_;
    line.line = record_.line;
    nextOtherRecord(line);
    readingRecords_ = line.kind == LineKind::Record;
    return true;
}

// An export that went wrong, or the wrong file: the user should hear of it.
void TableInput::reportNoRecords(std::string_view what) {
    if (!recordsNeeded_) return;
    report_(label_, what);
    dataError_ = true;
}

bool TableInput::nextOtherRecord(TableLine& line) {
    line.malformed = false;
    if (record_.blank()) {
        line.kind = LineKind::Blank;
        line.fields = {};
        return true;
    }
    line.kind = LineKind::Record;
    if (record_.malformation) {
        report(record_.faultLine, message("malformed record: {1}", {translatedMalformation(*record_.malformation)}));
    } else if (!decode(record_, false)) {
        if (!decodeReported_) report(record_.line, notInEncodingText(encoding_));
        decodeReported_ = true;  // the first is named; the rest are refused alike
    } else {
        line.fields = decoded_;
        return true;
    }
    dataError_ = true;
    line.malformed = true;
    line.fields = record_.fields;
    return true;
}

}  // namespace kestrova::table
