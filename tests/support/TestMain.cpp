#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/log/Log.h"

// One main for every test program (it sits in the support library, linked into each). The log stays
// off the console unless VELLICOR_TEST_LOG is set; tests read it through LogCapture.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Engine::Log::setConsole(std::getenv("VELLICOR_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
