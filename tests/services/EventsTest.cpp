/*
 * Runs a table of triggers inside one running app and compares the parameters of the event that
 * each trigger adds.
 */
#include "app/base/ConfigManager.h"
#include "duels/PVPController.h"
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "ui/popups/TextPopUp.h"

#include <functional>

namespace {

class Events : public AppTest {};

} // namespace

/// Events whose sending places no journey passes: each is sent with its own keys and value types.
TEST_F(Events, EachIsSentWithItsKeysAndValueTypes)
{
    startAsReturningLearner();
    // A response code of 0 is left out of the parameters, while 500 is sent as an int.
    const struct {
        const char* name;
        std::function<void()> send;
        const char* expected;
    } cases[] = {
        {"server_problem_shown", [] { TextPopUp::ShowServerProblemWin(WWWError::ServerError, 0); },
         "error=QString:ServerError"},
        {"server_problem_shown", [] { TextPopUp::ShowServerProblemWin(WWWError::WrongData, 500); },
         "responeCode=int:500, error=QString:WrongData"},
        {"internet_problem_shown", [] { TextPopUp::ShowInternetProblemWin(); }, ""},
        {"Frame_get",
         [] {
             // Back to no frame, then enough wins for frame 1, so that the check finds a new one
             // to announce.
             sw().setOreolId(0);
             sw().addPvPVins(ConfigManager::getOreolVins(1));
             PVPController::checkOreolId();
         },
         "oreol_id=QString:1"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.expected);
        // A name can occur twice in the table, so a case counts only what it adds itself.
        const qsizetype before = app.sentEvents(each.name).size();
        each.send();
        app.settle();
        const QStringList sent = app.sentEvents(each.name);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back(), each.expected);
        // Boxes left open would still be in front when the next case runs.
        while (app.currentWindow() == "TextPopUp")
            app.back();
    }
}
