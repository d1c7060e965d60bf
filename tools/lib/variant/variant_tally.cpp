/*
 * Carries out the first reading and leaves a settled pass behind it. The variant file goes into
 * the pass first, then standard input is made rewindable, and a single Tally takes the inputs in
 * order, handing their records to the pass while RatedInput is given the store for the ratings.
 * Only after the last input is the store turned from keeping to taking and the pass settled.
 */
#include "lib/variant/variant_tally.hpp"

#include <algorithm>
#include <optional>
#include <system_error>

#include "common/exit_status.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "lib/table/file_source.hpp"
#include "lib/variant/variant_file_input.hpp"

namespace kestrova::rate {
namespace {

class Tally {
public:
    // The tally needs each run's index, not the digits it is shown in.
    Tally(const InputOptions& options, VariantPass& pass, RatingStore* ratings)
        : options_(options), pass_(pass), ratings_(ratings) {
        // Set on the Tally's own copy, so the caller's options still ask for whatever text the
        // second reading needs.
        options_.indexText = false;
    }

    void input(table::InputBytes& bytes, const std::string& label) {
        RatedInput input(
            bytes, label, options_, [](std::string_view, std::string_view) {}, ratings_);
        if (!input.usable() || !acceptHeader(input)) return;
        for (RatedLine line; input.next(line);) {
            if (line.kind == table::LineKind::Record && !line.malformed) pass_.tally(line.fields, line.rating, input);
        }
    }

private:
    bool acceptHeader(const RatedInput& input) {
        const auto header = input.header();
        // The pass holds column positions from the first header accepted, so a later header must
        // match name for name and in order; the same columns reordered are refused. A refused
        // header leaves header_ empty, and the next input may still set it.
        if (header_) return std::equal(header.begin(), header.end(), header_->begin(), header_->end());
        if (!pass_.checkHeader(header, input.columns()).empty()) return false;
        header_.emplace(header.begin(), header.end());
        pass_.adoptHeader(header, input.columns(), options_.values);
        return true;
    }

    InputOptions options_;
    VariantPass& pass_;
    RatingStore* ratings_;
    std::optional<std::vector<std::string>> header_;
};

}  // namespace

void tallyInputs(const std::vector<std::string>& files, const InputOptions& options, VariantPass& pass,
                 table::FileSource* standardInput, RatingStore* ratings) {
    Tally tally(options, pass, ratings);
    const std::vector<std::string> inputs = files.empty() ? std::vector<std::string>{"-"} : files;
    for (const std::string& path : inputs) {
        // An input that fails midway keeps the records already tallied, and the inputs after it
        // are still read.
        try {
            if (path == "-" && standardInput) {
                // Done at each "-", so standard input named twice is read from its start both
                // times.
                standardInput->rewind();
                tally.input(*standardInput, i18n::translate("standard input"));
                continue;
            }
            table::FileSource source(path);
            tally.input(source, path);
        } catch (const std::system_error&) {
            // Told by the second reading, which meets the same fault.
        }
    }
}

std::unique_ptr<SettledVariants> settleVariants(const std::vector<std::string>& files, const InputOptions& options,
                                                const VariantRequest& request, const table::Reporter& report) {
    auto settled = std::make_unique<SettledVariants>(request.weight);
    if (!request.file.empty()) settled->status = readVariantFile(request.file, options, settled->pass, report);
    if (table::readsStandardInput(files)) {
        try {
            settled->standardInput.emplace("-");
            settled->standardInput->makeRewindable();
        } catch (const std::system_error& e) {
            report(i18n::translate("standard input"), i18n::errorText(e.code()));
            return nullptr;
        }
    }
    // Points into the heap-held result, so it stays good when that is returned.
    table::FileSource* standardInput = settled->standardInput ? &*settled->standardInput : nullptr;
    if (request.keepRatings) settled->ratings = std::make_unique<VariantRatings>();
    tallyInputs(files, options, settled->pass, standardInput, settled->ratings.get());
    // Must follow the tally: once taking has started, keep() ignores further ratings, and before
    // it take() gives none.
    if (settled->ratings) settled->ratings->startTaking();
    settled->pass.settle();
    return settled;
}

}  // namespace kestrova::rate
