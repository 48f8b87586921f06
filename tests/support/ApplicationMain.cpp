#include "framework/runtime/Application.h"

#include <gtest/gtest.h>

// The main of test executables that need the event loop: the application
// object lives for the whole run, as in the program.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    fw::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
