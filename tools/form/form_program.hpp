// One run of kestrova-form: the results read into the book, the field if
// one is given, and the table written; the exit status they add up to.
#pragma once

#include <cstddef>

#include "form/form_options.hpp"

namespace kestrova::form {

// The rows written, a horse each, go to rows when it is given.
int runForm(const FormOptions& options, std::size_t* rows = nullptr);

}  // namespace kestrova::form
