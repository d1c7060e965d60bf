// One run of kestrova-form: the results read into the book, the field if
// one is given, and the table written; the exit status they add up to.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "form/form_options.hpp"
#include "form/history_reader.hpp"
#include "form/standard_output.hpp"
#include "lib/rating/rated_input.hpp"
#include "lib/table/csv/cell_sink.hpp"

namespace kestrova::form {

// What a run wrote, for a caller that shows it (the page) without reading
// the output again.
struct FormTally {
    std::size_t rows = 0;            // a horse each
    csv::CellSink* cells = nullptr;  // given the header's and every row's cells, in UTF-8, when set
    // Of a field, a row each: the horse the row stands for, by the key it
    // was read under (its identifier, else its name's key); an ambiguous
    // name's horses, none taken; none for a horse without runs. A page
    // shows each row's runs by these, matching nothing itself.
    std::vector<std::vector<std::string>> fieldHorses;
};

// Counts into tally when one is given.
int runForm(const FormOptions& options, FormTally* tally = nullptr);

// How the inputs are read: every field in UTF-8 (names are shown), indices
// without their text (made only for the runs shown).
rate::InputOptions inputOptionsOf(const FormOptions& options);

// A CSV output as the first input was written (its encoding, byte-order
// mark and line ends), so that Excel opens it as it opened that; an aligned
// table is for a terminal, in UTF-8. The options say otherwise.
OutputForm outputFormOf(const FormOptions& options, const ResultReader& reader);

}  // namespace kestrova::form
