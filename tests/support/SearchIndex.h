#pragma once

#include "support/AppDriver.h"
#include "vocabulary/search/SearchWordsController.h"

/// The index is built in the background during the app's first seconds; until then no word is found.
inline void waitForSearchIndex(AppDriver& app)
{
    app.runUntil([] { return !SearchWordsController::instance().isCreating(); });
}
