/*
 * Walks the option table once, in its order, and appends one line for each option that is not
 * positional, with kindOf reducing the way it takes values to one of four words.
 */
#include "lib/cli/option_listing.hpp"

namespace kestrova::cli {
namespace {

const char* kindOf(Takes takes) noexcept {
    switch (takes) {
        case Takes::Nothing: return "flag";
        case Takes::Texts:
        case Takes::CommaTexts: return "values";
        case Takes::File:
        case Takes::RepeatedFile: return "file";
        case Takes::Text:
        case Takes::Whole:
        case Takes::Number:
        case Takes::Files: break;
    }
    // Text, Whole, Number and Files break out to here.
    return "value";
}

}  // namespace

std::string optionListing(const ProgramTable& program) {
    std::string listing;
    for (const Option& o : program.options) {
        // Skipped before kindOf, which would call the positionals a plain value.
        if (o.takes == Takes::Files) continue;
        listing.append(o.name).append("\t").append(kindOf(o.takes)).append("\n");
    }
    return listing;
}

}  // namespace kestrova::cli
