// The first of the two readings --variant takes, and what a program needs
// before its second: kestrova-rate writes every record with its day's
// variant, kestrova-form rates every run by its adjusted index.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/rating/rated_input.hpp"
#include "lib/table/file_source.hpp"
#include "lib/variant/variant_pass.hpp"
#include "lib/variant/variant_ratings.hpp"

namespace kestrova::rate {

// Every rated record of the inputs tallied into the pass, as the second
// reading will meet them: the first input whose header serves both the
// rating and the variant sets the header, later ones must repeat it. Nothing
// is written and nothing said; the second reading says it all. Standard
// input, when kept, is read from there; each rating is kept in ratings when
// given.
void tallyInputs(const std::vector<std::string>& files, const InputOptions& options, VariantPass& pass,
                 table::FileSource* standardInput, RatingStore* ratings);

struct VariantRequest {
    std::string file;  // --variant-file; empty: none
    std::optional<variant::WeightRule> weight;
    bool keepRatings = false;  // for a second reading that rates the same records: see VariantRatings
};

// The settled pass, and standard input kept for the second reading when it
// is one of the inputs ("-", or no files).
struct SettledVariants {
    VariantPass pass;
    std::optional<table::FileSource> standardInput;
    std::unique_ptr<VariantRatings> ratings;  // when asked for, ready to be taken
    int status = 0;                           // of the variant file: 0, or the exit status its faults add

    explicit SettledVariants(std::optional<variant::WeightRule> weight) : pass(weight) {}
};

// Reads the variant file and the inputs once. The options must read every
// field in UTF-8 (everyFieldInUtf8): the variant's own columns are among
// them. Problems with the variant file or standard input go to report;
// nothing when standard input cannot be kept, which is reported.
std::unique_ptr<SettledVariants> settleVariants(const std::vector<std::string>& files, const InputOptions& options,
                                                const VariantRequest& request, const table::Reporter& report);

}  // namespace kestrova::rate
