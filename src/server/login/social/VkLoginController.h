#pragma once

#include "app/base/SingletoneBehaviour.h"

/// Signs in with VK through its sign-in page and hands the account to the log-in controller.
class VkLoginController : public SingletoneBehaviour<VkLoginController> {
public:
    void SignIn();
    /// The redirect page's message. It counts only while a sign-in that this controller started is waiting.
    void OnMessageFromJS(const QString& message);

    /// The app's id with VK.
    QString appId;
    /// Where VK sends the browser back to.
    QString redirectUrl;
    QString pageTitle = "Авторизация";
    QString barBackgroundColor = "#FF2C2C";
    QString textColor = "#FFFFFF";
    QString urlLogin;

private:
    void composeUrl();

    bool _signingIn = false;
};
