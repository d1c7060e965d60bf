// One run of kestrova-form: the results read into the book, the field if
// one is given, and the table written; the exit status they add up to.
#pragma once

#include "form/form_options.hpp"
#include "rate/rated_input.hpp"

namespace kestrova::form {

int runForm(const FormOptions& options);

// How the inputs are read: every field in UTF-8 (names are shown), indices
// without their text (made only for the runs shown).
rate::InputOptions inputOptionsOf(const FormOptions& options);

}  // namespace kestrova::form
