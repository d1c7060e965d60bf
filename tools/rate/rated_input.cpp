#include "rate/rated_input.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "csv/delimiter.hpp"
#include "encoding/detect.hpp"
#include "encoding/utf8_check.hpp"
#include "i18n/translate.hpp"
#include "lib/text/field_text.hpp"

namespace kestrova::rate {
namespace {

using encoding::Encoding;

static_assert(std::is_trivially_destructible_v<Rating>, "a rating is made anew in place of the last");

// A title line or two may stand above the header; a file whose first ten
// lines name no columns is no table of races.
constexpr std::size_t kHeaderLines = 10;

bool ascii(std::string_view text) noexcept {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

using i18n::message;
using i18n::translate;

// The malformation's text is a whole literal, so its view ends in a NUL.
const char* translatedMalformation(csv::Malformation m) {
    return translate(csv::malformationText(m).data());
}

std::string malformedMessage(const csv::Record& r) {
    return message("malformed record: {1}", {translatedMalformation(*r.malformation)});
}

std::string_view notInEncoding(Encoding e) {
    return e == Encoding::Utf8 ? translate("bytes that are not UTF-8")
                               : translate("bytes that are not CP932 (Shift_JIS)");
}

HeaderRequest requestOf(const InputOptions& o) {
    HeaderRequest r;
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        r.chosen[c] = text::trimBlanks(o.cells[c]);
        r.given[c] = o.values[c].has_value();
    }
    return r;
}

// A print of a record's bytes, seeded with its input's: a word at a time,
// the last one padded with zeros, the length mixed in so that trailing zero
// bytes count.
std::uint64_t finalMix(std::uint64_t z) noexcept {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t bytesPrint(std::uint64_t seed, std::string_view bytes) noexcept {
    std::uint64_t h = seed ^ bytes.size();
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        h = std::rotl((h ^ word) * 0x9E3779B97F4A7C15ull, 29);
    }
    std::uint64_t last = 0;
    if (i < bytes.size()) std::memcpy(&last, bytes.data() + i, bytes.size() - i);
    return finalMix(h ^ last);
}

}  // namespace

std::size_t MemoryBytes::read(std::span<char> out) {
    const std::size_t n = std::min(out.size(), rest_.size());
    if (n > 0) std::memcpy(out.data(), rest_.data(), n);
    rest_.remove_prefix(n);
    return n;
}

// The header outlives the reads of the lines above it, so it keeps its own
// copy of the bytes.
struct RatedInput::KeptHeader {
    std::string text;
    std::vector<std::string> raw;
    csv::Record record;
};

RatedInput::RatedInput(InputBytes& bytes, std::string label, const InputOptions& options, Reporter report)
    : bytes_(bytes), label_(std::move(label)), options_(options), report_(std::move(report)) {
    forcedEncoding_ = options.encoding.has_value();
    if (options.encoding) {
        encoding_ = *options.encoding;
    } else {
        // Read once to tell the encoding, then again to be rated, so that
        // nothing of an input in neither encoding is rated.
        bytes_.makeRewindable();
        const auto d =
            encoding::detectEncoding([&](std::span<char> out) { return bytes_.read(out); }, [&] { bytes_.rewind(); });
        bytes_.rewind();
        if (!d.encoding) {
            where(d.faultLine, translate("bytes that are neither UTF-8 nor CP932 (Shift_JIS); input skipped"));
            dataError_ = true;
            return;
        }
        encoding_ = *d.encoding;
    }
    reader_ = std::make_unique<csv::Reader>(bytes_);
    if (options.delimiter) reader_->setDelimiter(*options.delimiter);
    findHeader();
}

RatedInput::~RatedInput() = default;

std::uint64_t RatedInput::recordPrint() const noexcept {
    return bytesPrint(inputPrint_, record_.text);
}

bool RatedInput::crlf() const noexcept {
    return header_ && header_->record.crlf;
}

std::size_t RatedInput::headerLine() const noexcept {
    return header_ ? header_->record.line : 0;
}

void RatedInput::where(std::size_t line, std::string_view what) {
    report_(label_ + ":" + std::to_string(line), what);
}

// A line with tabs and no comma outside quotes is split at tabs: a table
// copied from a web page.
bool RatedInput::readLine(csv::Record& record) {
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

void RatedInput::findHeader() {
    const HeaderRequest request = requestOf(options_);
    std::optional<std::size_t> bestLine;
    HeaderCheck best;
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
            HeaderCheck check = locateColumns(cells, decoded_, request);
            if (check.isHeader()) {
                for (const std::string& u : check.usage) where(record_.line, u);
                for (const std::string& p : check.problems) where(record_.line, p);
                usageError_ = !check.usage.empty();
                dataError_ = !check.problems.empty();
                if (usageError_ || dataError_) return;
                positions_ = check.positions;
                usable_ = adoptHeader(record_, decoded_);
                whole_ = encoding_ == Encoding::Utf8 && !forcedEncoding_;
                return;
            }
            if (!bestLine || check.named > best.named) {
                bestLine = record_.line;
                best = std::move(check);
            }
        }
        above_.push_back({record_.line, std::string(record_.text)});
    }
    if (malformation && (!bestLine || best.named == 0)) {
        where(malformedLine,
              message("malformed record: {1} in the header; input skipped", {translatedMalformation(*malformation)}));
        dataError_ = true;
        return;
    }
    if (undecodable != 0 && (!bestLine || best.named == 0)) {
        where(undecodable, encoding_ == Encoding::Utf8
                               ? translate("bytes that are not UTF-8 in the header; input skipped")
                               : translate("bytes that are not CP932 (Shift_JIS) in the header; input skipped"));
        dataError_ = true;
        return;
    }
    if (!bestLine) return;  // nothing but blank lines: nothing to rate, and nothing wrong
    for (const std::string& m : best.missing) where(*bestLine, m);
    dataError_ = true;
}

bool RatedInput::adoptHeader(const csv::Record& record, std::span<const std::string_view> utf8) {
    delimiter_ = lineDelimiter_;
    reader_->setDelimiter(delimiter_);
    headerUtf8_.assign(utf8.begin(), utf8.end());
    header_ = std::make_unique<KeptHeader>();
    header_->text = record.text;
    header_->raw.assign(record.fields.begin(), record.fields.end());
    header_->record.line = record.line;
    header_->record.plain = record.plain;
    header_->record.crlf = record.crlf;
    header_->record.text = header_->text;
    header_->record.fields.assign(header_->raw.begin(), header_->raw.end());
    rater_.emplace(positions_, headerUtf8_.size(), options_.windowFallback, options_.values, options_.indexText,
                   options_.lines);
    const auto how = static_cast<std::uint64_t>(encoding_) << 8 | static_cast<unsigned char>(delimiter_);
    inputPrint_ = bytesPrint(finalMix(how + 1), header_->text);
    read_.assign(headerUtf8_.size(), false);
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        const auto column = static_cast<Column>(c);
        if (column == Column::Index || column == Column::Refusal) continue;
        if (const auto i = positions_.find(column)) read_[*i] = true;
    }
    return true;
}

// The fields in UTF-8 in fields_, as many as the header has when the record
// is shorter; false when one does not decode. Only the fields the rater
// reads are converted from CP932 unless every one is asked for; an input
// whose encoding was told from its bytes decodes whole.
bool RatedInput::decode(const csv::Record& record, bool every) {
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
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const bool read = every || forcedEncoding_ || (i < read_.size() && read_[i]);
        if (!read || ascii(fields_[i])) continue;
        converted_[i].clear();
        if (toUtf8_->convert(fields_[i], converted_[i])) return false;
        fields_[i] = converted_[i];
    }
    return true;
}

Rating RatedInput::keptOrRated(std::span<const std::string_view> fields) const {
    RatingStore& ratings = *options_.ratings;
    const std::uint64_t print = bytesPrint(inputPrint_, record_.text);
    if (ratings.taking()) {
        if (std::optional<Rating> kept = ratings.take(print, options_.indexText)) return *kept;
        return rater_->rate(fields);
    }
    Rating rating = rater_->rate(fields);
    ratings.keep(print, rating);
    return rating;
}

bool RatedInput::nextBeforeRecords(RatedLine& line) {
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
    readingRecords_ = true;
    line.kind = LineKind::Header;
    line.line = header_->record.line;
    line.record = &header_->record;
    fields_.assign(headerUtf8_.begin(), headerUtf8_.end());
    line.fields = fields_;
    return true;
}

bool RatedInput::nextOtherRecord(RatedLine& line) {
    line.malformed = false;
    if (record_.blank()) {
        line.kind = LineKind::Blank;
        line.fields = {};
        return true;
    }
    if (record_.malformation) {
        where(record_.faultLine, malformedMessage(record_));
    } else if (!decode(record_, options_.everyFieldInUtf8)) {
        if (!decodeReported_) where(record_.line, notInEncoding(encoding_));
        decodeReported_ = true;  // the first is named; the rest are refused alike
    } else {
        line.kind = LineKind::Record;
        line.fields = decoded_;
        ::new (static_cast<void*>(&line.rating)) Rating(rated(decoded_));
        return true;
    }
    dataError_ = true;
    line.kind = LineKind::Record;
    line.malformed = true;
    line.fields = record_.fields;
    ::new (static_cast<void*>(&line.rating)) Rating{.early = Refusal::MalformedRecord};
    return true;
}

}  // namespace kestrova::rate
