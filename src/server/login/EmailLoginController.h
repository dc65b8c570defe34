#pragma once

#include "app/base/SingletoneBehaviour.h"

/// Logs in with the e-mail address and password of the log-in window.
class EmailLoginController : public SingletoneBehaviour<EmailLoginController> {
public:
    /// Runs on to the end when the window closes meanwhile.
    static Routine SignIn();
};
