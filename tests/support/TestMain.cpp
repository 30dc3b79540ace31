/*
 * Prepares the process first, then hands the flags to GoogleMock and runs the tests.
 */
#include <gmock/gmock.h>

#include "support/TestProcess.h"

int main(int argc, char** argv) {
    PrepareTestProcess();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
