/*
 * Runs the registered tests while one initialised simulator application stays alive.
 */
#include "engine/ui/Simulator.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const auto application = Simulator::initialise();
    return RUN_ALL_TESTS();
}
