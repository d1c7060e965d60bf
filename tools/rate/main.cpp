// kestrova-rate: rates every race of a CSV file, a filter for whole race
// cards and histories.
#include "platform/program_start.hpp"
#include "rate/rate_command.hpp"

int main(int argc, char** argv) {
    const kestrova::platform::ProgramStart start(argc, argv);
    return kestrova::rate::rateCommand(argc, argv);
}
