/*
 * Turns a file of ready-made day variants into giveVariant() calls on the pass. The source is read
 * once to find its encoding, rewound, then split into CSV records whose fields are converted to
 * UTF-8 before VariantFileReader interprets them. A bad header ends the reading, while a bad
 * record is reported and the rest still read. FileReading carries what the records share: the path
 * for messages, the converter and the flag that decides the exit status.
 */
#include "rate/variant_file_input.hpp"

#include <memory>
#include <system_error>

#include "common/exit_status.hpp"
#include "csv/reader.hpp"
#include "encoding/converter.hpp"
#include "encoding/detect.hpp"
#include "encoding/fields_in_utf8.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "lib/decimal/rounding.hpp"
#include "rate/file_source.hpp"
#include "variant/variant_file.hpp"

namespace kestrova::rate {
namespace {

class FileReading {
public:
    // Keeps a reference to report, so the reporter must outlive this object; the path is copied.
    FileReading(const std::string& path, encoding::Encoding e, const Reporter& report)
        : path_(path), report_(report), utf8_(e) {}

    // The fields in UTF-8, or false when one does not convert.
    bool utf8(const csv::Record& record) { return utf8_.read(record.fields); }
    // Holds what the last utf8() call read, so call it only after that call returned true.
    std::span<const std::string_view> fields() const { return utf8_.fields(); }

    // Besides reporting, sets the flag that turns the final status into kExitDataError, even when
    // later records are good.
    void fault(std::size_t line, std::string_view what) {
        report_(path_ + ":" + std::to_string(line), what);
        faulty_ = true;
    }
    bool faulty() const noexcept { return faulty_; }

private:
    std::string path_;
    const Reporter& report_;
    encoding::FieldsInUtf8 utf8_;
    bool faulty_ = false;
};

}  // namespace

int readVariantFile(const std::string& path, VariantPass& pass, const Reporter& report) {
    try {
        FileSource source(path);
        // Must precede detection, which consumes bytes that the CSV reader needs again from the
        // start.
        source.makeRewindable();
        const auto d =
            encoding::detectEncoding([&](std::span<char> out) { return source.read(out); }, [&] { source.rewind(); });
        source.rewind();
        if (!d.encoding) {
            // Reported directly because FileReading cannot be built without a known encoding.
            report(path + ":" + std::to_string(d.faultLine),
                   i18n::translate("bytes that are neither UTF-8 nor CP932 (Shift_JIS)"));
            return tools::kExitDataError;
        }
        FileReading reading(path, *d.encoding, report);
        csv::Reader reader(source);
        csv::Record record;
        variant::VariantFileReader file;
        if (!reader.next(record)) {
            reading.fault(1, i18n::translate("variant file has no header"));
            return tools::kExitDataError;
        }
        // The malformation test comes first, so a malformed record is never passed to the
        // converter.
        if (record.malformation || !reading.utf8(record)) {
            reading.fault(record.line, i18n::translate("variant file header cannot be read"));
            return tools::kExitDataError;
        }
        const std::vector<std::string> problems = file.readHeader(reading.fields());
        for (const std::string& p : problems) reading.fault(record.line, p);
        if (!problems.empty()) return tools::kExitDataError;
        while (reader.next(record)) {
            if (record.blank()) continue;
            if (record.malformation || !reading.utf8(record)) {
                reading.fault(record.line, i18n::translate("malformed record in the variant file"));
                continue;
            }
            const variant::VariantFileReader::Row row = file.readRow(reading.fields());
            if (!row.day) {
                // An empty problem means a row of blank fields, which is skipped without making
                // the file faulty.
                if (!row.problem.empty()) reading.fault(record.line, row.problem);
                continue;
            }
            const auto& day = *row.day;
            // A returned value is the one already held for that day. The pass has kept it, so the
            // message shows the standing variant and not the one on this line.
            if (const auto first = pass.giveVariant(day.date, day.venue, day.surface, day.tenths)) {
                reading.fault(record.line,
                              i18n::message("a second variant for a day the file gives already ({1}); the first stands",
                                            {decimal::tenthsText(*first)}));
            }
        }
        return reading.faulty() ? tools::kExitDataError : tools::kExitOk;
    } catch (const std::system_error& e) {
        // Days given before the failure stay in the pass; only the status tells the caller that
        // the reading broke off.
        report(path, i18n::errorText(e.code()));
        return tools::kExitNoInput;
    }
}

}  // namespace kestrova::rate
