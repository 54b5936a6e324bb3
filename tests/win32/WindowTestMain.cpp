// Entry of the Win32 window tests: the application object first, as the
// program's own main has it, so that its dialogs are installed.
#include "TestApplication.h"

#include <gtest/gtest.h>

namespace {
TApplication* application = nullptr;
}

TApplication& TestApplication() {
    return *application;
}

int main(int argc, char** argv) {
    TApplication instance(argc, argv);
    application = &instance;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
