// kestrova-backtest: how well each figure would have picked the winners,
// race by race, with only what was known before the race.
#include "backtest/backtest_command.hpp"
#include "platform/program_start.hpp"

int main(int argc, char** argv) {
    const kestrova::platform::ProgramStart start(argc, argv);
    return kestrova::backtest::backtestCommand(argc, argv);
}
