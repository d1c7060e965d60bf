// The Win32 window tests: the toolkit's start-up once, as the program has
// it, then every test with a window of its own.
#include <gtest/gtest.h>

#include "toolkit.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    kestrova::window::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
