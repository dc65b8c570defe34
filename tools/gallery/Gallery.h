#pragma once

#include "support/AppDriver.h"

/// Sets up one picture. The app is not running yet; a returning learner has been seeded.
using PictureSetup = void (*)(AppDriver& app);

bool addPicture(const char* name, PictureSetup setup) noexcept;

/// Adds a picture to the gallery. It is taken once the screen has come to rest. A run of the whole gallery fails while
/// some window or pop-up appears in no picture, so a new one joins it like this:
///
///     PICTURE(QuitQuestion)
///     {
///         app.start();
///         app.back();
///     }
#define PICTURE(name)                                                                                                  \
    static void setUp##name(AppDriver& app);                                                                           \
    [[maybe_unused]] static const bool added##name = addPicture(#name, setUp##name);                                   \
    static void setUp##name(AppDriver& app)

/// Has this picture taken as the screen is now, without waiting for it to rest.
void holdStill();
