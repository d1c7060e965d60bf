// The Qt program's entry point.
#include "toolkit.hpp"

int main(int argc, char* argv[]) {
    kestrova::window::Application application(argc, argv);
    return kestrova::window::programMain(application);
}
