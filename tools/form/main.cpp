// kestrova-form: every horse's indices over its past runs, and the field of
// the next race ranked by them.
#include "form/form_command.hpp"
#include "platform/program_start.hpp"

int main(int argc, char** argv) {
    const kestrova::platform::ProgramStart start(argc, argv);
    return kestrova::form::formCommand(argc, argv);
}
