#pragma once

namespace Quorvin::TestDeviceChecker {

/// Whether the build settings ask for the developer console and the test behaviour that goes with it.
bool IsTestDeivce();

} // namespace Quorvin::TestDeviceChecker

namespace TestDevice {

bool DEV_BUILD();

} // namespace TestDevice
