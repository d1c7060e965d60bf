// Reading a lines file (--lines) into a LineBook: UTF-8 or CP932, told from
// the bytes; comma- or tab-separated, told from the header; columns found
// by name. Each row with status ok (or with no status column, each row)
// sets one line; a row that cannot be read is reported with its line and
// skipped.
#pragma once

#include <string>

#include "lib/fitted/line_book.hpp"
#include "lib/rating/rated_input.hpp"

namespace kestrova::fitted {

// The exit status the reading adds up to: 0, kExitDataError for a row or
// header reported, or kExitNoInput for a file that cannot be read (nothing
// is set then).
int readLines(table::InputBytes& bytes, const std::string& label, LineBook& book, const table::Reporter& report);

// The same for a named file.
int readLinesFile(const std::string& path, LineBook& book, const table::Reporter& report);

// --lines FILE and --replace-builtin for a program: the file read, and the
// rows for the ten JRA venues that were set aside told on report. The
// status as readLinesFile gives it.
int loadLines(const std::string& path, LineBook& book, const table::Reporter& report);

struct LinesRequest {
    std::string file;  // empty: none
    bool replaceBuiltin = false;
};

// The book the request asks for, read into book: the exit status of the
// reading (--replace-builtin without --lines the option tables refuse).
// On kExitNoInput the program stops; on kExitDataError it rates on the rows
// it could read and ends with that status.
int loadRequested(const LinesRequest& r, LineBook& book, const table::Reporter& report);

}  // namespace kestrova::fitted
