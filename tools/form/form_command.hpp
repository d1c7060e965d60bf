// The whole of kestrova-form from its arguments to its exit status, for its
// main and for the page, which runs it over files it holds.
#pragma once

namespace kestrova::form {

int formCommand(int argc, const char* const* argv);

}  // namespace kestrova::form
