#include "form/race_card.hpp"

#include <memory>

#include "form/horse_columns.hpp"
#include "i18n/translate.hpp"
#include "names/field_text.hpp"
#include "table/csv/reader.hpp"
#include "table/encoding/converter.hpp"
#include "table/encoding/detect.hpp"
#include "table/file_source.hpp"

namespace kestrova::form {
namespace {

using encoding::Encoding;

// Lines above the header a card may have, as a results table may.
constexpr std::size_t kHeaderLines = 10;

// The card's records, each field in UTF-8, split at tabs when its header
// line has a tab and no comma outside quotes (a card copied from a page).
class CardLines {
public:
    CardLines(table::InputBytes& bytes, Encoding e, std::optional<char> delimiter)
        : reader_(bytes), encoding_(e), delimiter_(delimiter) {
        if (delimiter) reader_.setDelimiter(*delimiter);
    }

    // False at the end; a record that is malformed or does not decode comes
    // with ok false.
    bool next(std::vector<std::string>& fields, std::size_t& line, bool& ok, bool header) {
        if (!reader_.next(record_)) return false;
        if (header && !delimiter_ && !record_.malformation && record_.fields.size() == 1 &&
            record_.text.find('\t') != std::string_view::npos) {
            reader_.readAgain();
            reader_.setDelimiter('\t');
            if (!reader_.next(record_)) return false;
        }
        line = record_.line;
        fields.clear();
        ok = !record_.malformation;
        for (const std::string_view f : record_.fields) {
            fields.emplace_back();
            if (encoding_ == Encoding::Utf8) {
                fields.back() = f;
            } else {
                if (!toUtf8_) toUtf8_ = std::make_unique<encoding::Converter>(Encoding::Cp932, Encoding::Utf8);
                if (toUtf8_->convert(f, fields.back())) ok = false;
            }
        }
        return true;
    }
    bool blank() const noexcept { return record_.blank(); }

private:
    csv::Reader reader_;
    csv::Record record_;
    Encoding encoding_;
    std::optional<char> delimiter_;
    std::unique_ptr<encoding::Converter> toUtf8_;
};

Encoding encodingOf(table::InputBytes& bytes, const rate::InputOptions& options, const std::string& label,
                    const table::Reporter& report, bool& ok) {
    ok = true;
    if (options.encoding) return *options.encoding;
    bytes.makeRewindable();
    const auto d =
        encoding::detectEncoding([&](std::span<char> out) { return bytes.read(out); }, [&] { bytes.rewind(); });
    bytes.rewind();
    if (d.encoding) return *d.encoding;
    report(label + ":" + std::to_string(d.faultLine),
           i18n::translate("bytes that are neither UTF-8 nor CP932 (Shift_JIS); input skipped"));
    ok = false;
    return Encoding::Utf8;
}

std::string_view cellAt(const std::vector<std::string>& fields, std::optional<std::size_t> i) {
    return i && *i < fields.size() ? names::trimBlanks(fields[*i]) : std::string_view();
}

}  // namespace

const Horse* RaceCardReader::horseOf(std::string_view id, std::string_view name) const {
    if (!id.empty()) {
        if (const Horse* h = book_.find(id)) return h;
    }
    if (name.empty()) return nullptr;
    if (const Horse* h = book_.find(name)) return h;
    return book_.findByName(name);
}

void RaceCardReader::addHorse(const std::string& name, RaceField& field) const {
    const std::string_view n = names::trimBlanks(name);
    field.entries.push_back({horseOf(n, n), std::string(n), {}});
    field.entries.back().passed.resize(field.passedHeader.size());
}

void RaceCardReader::readCard(const std::string& path, RaceField& field) {
    const std::string label = path == "-" ? std::string(i18n::translate("standard input")) : path;
    table::FileSource source(path);
    bool decodes = true;
    const Encoding e = encodingOf(source, options_, label, report_, decodes);
    if (!decodes) {
        dataError_ = true;
        return;
    }
    CardLines lines(source, e, options_.delimiter);
    std::vector<std::string> fields;
    std::size_t line = 0;
    bool ok = true;
    std::optional<HorseColumnsCheck> header;
    for (std::size_t n = 0; n < kHeaderLines && lines.next(fields, line, ok, true); ++n) {
        if (!ok || lines.blank()) continue;
        HorseColumnsCheck check = locateHorseColumns(fields, false);
        if (check.problems.empty()) {
            header = std::move(check);
            break;
        }
    }
    if (!header) {
        report_(label, i18n::message("no line of the first {1} names the column {2}",
                                     {std::to_string(kHeaderLines), "\"horse\" (\"馬名\")"}));
        dataError_ = true;
        return;
    }
    const auto id = header->columns.find(HorseColumn::HorseId);
    const auto name = header->columns.find(HorseColumn::Horse);
    std::vector<bool> passed(fields.size(), true);
    for (const auto i : {id, name}) {
        if (i) passed[*i] = false;
    }
    const std::size_t before = field.passedHeader.size();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (passed[i]) field.passedHeader.push_back(fields[i]);
    }
    while (lines.next(fields, line, ok, false)) {
        if (lines.blank()) continue;
        if (!ok) {
            report_(label + ":" + std::to_string(line), i18n::translate("malformed record; entry skipped"));
            dataError_ = true;
            continue;
        }
        FieldEntry entry{horseOf(cellAt(fields, id), cellAt(fields, name)), std::string(cellAt(fields, name)), {}};
        entry.passed.resize(before);
        for (std::size_t i = 0; i < fields.size() && i < passed.size(); ++i) {
            if (passed[i]) entry.passed.push_back(std::move(fields[i]));
        }
        if (entry.name.empty() && entry.horse == nullptr) entry.name = cellAt(fields, id);
        field.entries.push_back(std::move(entry));
    }
}

}  // namespace kestrova::form
