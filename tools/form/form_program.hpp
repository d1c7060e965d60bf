// One run of kestrova-form: the results read into the book, the field if
// one is given, and the table written; the exit status they add up to.
#pragma once

#include "form/form_options.hpp"

namespace kestrova::form {

int runForm(const FormOptions& options);

}  // namespace kestrova::form
