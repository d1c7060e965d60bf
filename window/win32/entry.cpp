// The Win32 program's entry point: a GUI program with the wide entry; it
// takes no command line.
#include <windows.h>

#include "toolkit.hpp"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    kestrova::window::Application application(argc, nullptr);
    return kestrova::window::programMain(application);
}
