// One run of kestrova-form: the results read into the book, the field if
// one is given, and the table written; the exit status they add up to.
#pragma once

#include <cstddef>

#include "form/form_options.hpp"
#include "lib/table/csv/cell_sink.hpp"

namespace kestrova::form {

// What a run wrote, for a caller that shows it (the page) without reading
// the output again.
struct FormTally {
    std::size_t rows = 0;            // a horse each
    csv::CellSink* cells = nullptr;  // given the header's and every row's cells, in UTF-8, when set
};

// Counts into tally when one is given.
int runForm(const FormOptions& options, FormTally* tally = nullptr);

}  // namespace kestrova::form
