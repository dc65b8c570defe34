#pragma once

#include "support/AppDriver.h"
#include "support/Printers.h"
#include "ui/Localize.h"

#include <gmock/gmock.h>

/// A test that plays the app. It fails on any logged fault or exception.
class AppTest : public testing::Test {
protected:
    ~AppTest() override
    {
        app.quit();
        EXPECT_THAT(app.log.takeProblems(), testing::IsEmpty());
    }

    /// Starts on the map, as someone past the first-run choices and the tutorials.
    void startAsReturningLearner()
    {
        app.seedReturningLearner();
        app.start();
    }

    AppDriver app;
};
