/*
 * Answers two separate questions, one from a build-settings flag and one from the application.
 */
#include "app/base/TestDevice.h"

#include "engine/scene/Application.h"
#include "platform/BuildSettings.h"

bool Quorvin::TestDeviceChecker::IsTestDeivce()
{
    return BuildSettings::instance().flag("testMode");
}

bool TestDevice::DEV_BUILD()
{
    return Application::isDevelopmentBuild();
}
