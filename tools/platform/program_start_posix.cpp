/*
 * Does nothing: argc and argv stay as main received them.
 */
#include "platform/program_start.hpp"

namespace kestrova::platform {

ProgramStart::ProgramStart(int&, char**&) {}

ProgramStart::~ProgramStart() = default;

}  // namespace kestrova::platform
