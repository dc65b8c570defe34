#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "support/LogWatcher.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

/// For code below the windows: an empty scene on a fresh data folder, on the virtual clock.
class SceneTest : public testing::Test {
protected:
    static constexpr double frame = 1.0 / 60;

    SceneTest()
    {
        Clock::setVirtualTime({2027, 3, 10, 12, 0});
        Random::seed(1);
        restartScene();
    }

    ~SceneTest() override
    {
        scene.reset();
        EXPECT_THAT(log.takeProblems(), testing::IsEmpty());
    }

    /// Quits, and begins again on the same folder with `options`.
    void restartScene()
    {
        scene.reset();
        scene.emplace(options);
    }

    void runFor(double seconds)
    {
        for (long frames = std::lround(seconds / frame); frames > 0; --frames)
            scene->step(frame);
    }

    LogWatcher log;
    QTemporaryDir folder;
    LaunchOptions options{.dataFolder = folder.path()};
    std::optional<Scene> scene;
};
