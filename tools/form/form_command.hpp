// The whole of kestrova-form from its arguments to its exit status, for its
// main and for the page, which runs it over files it holds.
#pragma once

#include <cstddef>

namespace kestrova::form {

// The rows written, a horse each, go to rows when it is given.
int formCommand(int argc, const char* const* argv, std::size_t* rows = nullptr);

}  // namespace kestrova::form
