// kestrova-form --format target: each card's races ranked, keyed by race
// ID and 馬番, written to standard output or one file a racing day.
#pragma once

#include "form/form_book.hpp"
#include "form/form_options.hpp"
#include "lib/rating/rated_input.hpp"

namespace kestrova::form {

struct TargetOutcome {
    bool dataError = false;    // a card refused, or a record of one skipped
    bool inputError = false;   // a card could not be read
    bool outputError = false;  // a file or standard output could not be written
};

// A card that lacks what the race ID needs is refused whole, with a message
// naming what it lacks; the other cards are written.
TargetOutcome writeTarget(const FormOptions& options, const FormBook& book, const rate::InputOptions& input,
                          const table::Reporter& report);

}  // namespace kestrova::form
