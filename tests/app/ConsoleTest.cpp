/*
 * Drives the developer console through the running application, as a learner would tap it. The
 * test flag decides whether the console exists, so settings and fakes must be in place before
 * startAsReturningLearner.
 */
#include "engine/scene/Preferences.h"
#include "support/AppTest.h"
#include "support/fakes/FakeDesktop.h"
#include "support/fakes/FakeNetwork.h"
#include "support/fakes/Provide.h"

#include <QFile>

using DeveloperConsole = AppTest;

TEST_F(DeveloperConsole, DoesNotExistWithoutTheTestFlag)
{
    startAsReturningLearner();
    EXPECT_FALSE(app.sees("Console"));
}

TEST_F(DeveloperConsole, ListsTheLogAndItsButtonsDoTheirWork)
{
    app.settings << R"({"testMode": true, "ads": {"enabled": true}})";
    // The fake network is provided before the start, so the application never begins with another
    // one.
    app.beforeStart = [] { provideFake<FakeNetwork>(); };
    startAsReturningLearner();
    app.runFor(2);
    app.tap("btnShowConsole");
    for (int line = 0; line < 300; ++line)
        Log::info("<b>line {0}", line);
    app.tap("deviceId");
    // The tag appears as typed, so log lines are not read as markup.
    EXPECT_TRUE(app.seesText("<b>line 299"));
    // The newest line being in view shows that the list has scrolled to its end.
    EXPECT_TRUE(app.simulator().isInView(app.find("logLines").children().back()));
    EXPECT_TRUE(app.seesText("DeviceUniqueId: " + Application::deviceUniqueIdentifier()));

    app.tap("shareLog");
    app.tap("shareDatabase");
    // One opening for the log and one for the database.
    EXPECT_EQ(app.device.desktop->opened.size(), 2);
    QFile saved(app.options.dataFolder + "/console_log.txt");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved file reaches back to the first of the 300 lines.
    EXPECT_TRUE(saved.readAll().contains("<b>line 0\n"));

    app.tap("resetPreferences");
    EXPECT_FALSE(Preferences::hasKey("QuestionsVersion"));

    app.tap("adInspector");
    app.back();
    EXPECT_TRUE(app.log.contains("ConsoleHelpers | OpenAdInspector\ncode: 0"));
    app.tap("showInterstitial");
    app.tap("closeAd");
    EXPECT_TRUE(app.log.contains("ConsoleHelpers | success Interstitial"));

    app.tap("btnShowConsole");
    app.back();
    EXPECT_FALSE(app.sees("consolePanel"));
    // Going back closes the console alone and leaves the window beneath it open.
    EXPECT_EQ(app.currentWindow(), "MainWin");
}
