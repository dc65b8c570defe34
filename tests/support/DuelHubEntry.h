#pragma once

#include "storage/DBBehaviour.h"
#include "support/AppDriver.h"

#include <functional>

/// Starts `app` as a learner past the first-run choices, on the server of `serverSettings`, and walks into the duel
/// hub once the server has made them a player. `seed` may change the progress further before the start.
inline void enterDuelHub(AppDriver& app, const QByteArray& serverSettings, const QString& name, const QString& avatar,
                         const std::function<void()>& seed = {})
{
    app.settings << serverSettings;
    app.seedReturningLearner();
    app.seed([&] {
        sw().setPlayerName(name);
        sw().setPlayerAvatar(avatar);
        if (seed)
            seed();
    });
    app.start();
    if (app.currentWindow() == "TextPopUp")
        app.tap("okButton");
    app.tap("duelsButton");
    app.runUntil([] { return sw().getServerId() > 0; });
    app.waitFor("pvpChallengeWin");
}
