// What a command-line program sets up before it reads its arguments. On
// Windows: the arguments in UTF-8 from the wide command line, the standard
// streams binary (no CR added, no Ctrl+Z ending the input), and a console
// that shows UTF-8 while the program runs. Elsewhere nothing is needed.
#pragma once

#include <string>
#include <vector>

namespace kestrova::platform {

class ProgramStart {
public:
    // Replaces argc and argv with the UTF-8 arguments, which live as long as
    // this object.
    ProgramStart(int& argc, char**& argv);
    ~ProgramStart();
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
    [[maybe_unused]] unsigned consoleCodePage_ = 0;  // the console's own, given back at the end (Windows only)
};

}  // namespace kestrova::platform
