/*
 * Feeds a file of day variants into a VariantPass: the input finds the header through
 * file.readHeader, then readRow turns records into days for pass.giveVariant. One reader object
 * serves both steps, since it carries the column positions. This has to run before pass.settle(),
 * which hands the given days to the season. A faulty record does not stop the loop but decides the
 * exit status.
 */
#include "lib/variant/variant_file_input.hpp"

#include <system_error>

#include "common/exit_status.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "lib/decimal/rounding.hpp"
#include "lib/table/file_source.hpp"
#include "lib/variant/variant_file.hpp"

namespace kestrova::rate {

int readVariantFile(const std::string& path, const table::TableOptions& options, VariantPass& pass,
                    const table::Reporter& report) {
    try {
        table::FileSource source(path);
        table::TableInput input(source, path, options, report);
        variant::VariantFileReader file;
        input.allowNoRecords();  // a season of no variants
        if (!input.findHeader([&](std::span<const std::string_view> cells, std::span<const std::string_view> spelled) {
                return file.readHeader(cells, spelled);
            })) {
            if (!input.dataError() && !input.usageError())
                input.report(1, i18n::translate("variant file has no header"));
            return tools::kExitDataError;
        }
        bool faulty = false;
        for (table::TableLine line; input.next(line);) {
            // A malformed record does not set faulty; it reaches the exit status only through
            // input.dataError().
            if (line.kind != table::LineKind::Record || line.malformed) continue;
            const variant::VariantFileReader::Row row = file.readRow(line.fields);
            if (!row.day) {
                if (!row.problem.empty()) {
                    input.report(line.line, row.problem);
                    faulty = true;
                }
                continue;
            }
            const auto& day = *row.day;
            // Gives back the tenths already held: after 12, a second record of 15 leaves 12 in
            // place. An equal repeat is reported too.
            if (const auto first = pass.giveVariant(day.date, day.venue, day.surface, day.tenths)) {
                input.report(line.line,
                             i18n::message("a second variant for a day the file gives already ({1}); the first stands",
                                           {decimal::tenthsText(*first)}));
                faulty = true;
            }
        }
        return faulty || input.dataError() ? tools::kExitDataError : tools::kExitOk;
    } catch (const std::system_error& e) {
        // Days handed over before the failure stay in pass.
        report(path, i18n::errorText(e.code()));
        return tools::kExitNoInput;
    }
}

}  // namespace kestrova::rate
