/*
 * Pictures of logging in, registering and resetting a password. Most of them open the login window
 * and reach their screen through its buttons, as a learner would, while two open their window or
 * pop-up directly after the start.
 */
#include "gallery/Gallery.h"

#include "server/login/EndResetPasswordWindow.h"
#include "server/login/RegisterPopup.h"
#include "storage/DBBehaviour.h"
#include "ui/UIManager.h"

namespace {

void openLogin(AppDriver& app)
{
    // The second of running lets the window appear before the caller types or taps in it.
    app.start();
    UIManager::Show(WindowType::Login);
    app.runFor(1);
}

} // namespace

PICTURE(Login)
{
    openLogin(app);
    app.type("fieldEmail", "marina.souza@example.org");
    app.type("fieldPassword", "otter-42");
}

PICTURE(LoginInRussia)
{
    // The country is set before the app starts, so it is known by the time the login window opens.
    app.seed([] { sw().setGeoInfo(R"({"location": {"country": {"code": "RU"}}})"); });
    openLogin(app);
    app.tap("imgEye");
    app.type("fieldPassword", "otter-42");
}

PICTURE(Register)
{
    openLogin(app);
    app.tap("registerButton");
    app.type("fieldEmail", "marina.souza@example.org");
}

PICTURE(ResetPasswordAskForCode)
{
    openLogin(app);
    app.tap("resetButton");
    app.type("fieldEmail", "marina.souza@example.org");
}

PICTURE(ResetPasswordEnterCode)
{
    // The address is registered first, then the taps lead back through the login to the reset,
    // which is asked for with the same address.
    openLogin(app);
    app.tap("registerButton");
    app.type("fieldEmail", "marina@example.org");
    app.type("fieldPassword", "otter-42");
    app.tap("registerButton");
    app.runFor(3);
    app.tap("okButton");
    app.tap("loginButton");
    app.tap("loginButton");
    app.tap("resetButton");
    app.type("fieldEmail", "marina@example.org");
    app.tap("mainButton");
    app.tap("okButton");
    app.type("fieldCode", "48213");
}

PICTURE(ResetPasswordNewPassword)
{
    app.start();
    // Opened directly with an address and a code, which spares this picture the steps through
    // registration and the request for a code.
    EndResetPasswordWindow::Show("marina@example.org", 48213);
    app.runFor(1);
    app.type("fieldPassword", "new-otter-7");
}

PICTURE(RegisterPopup)
{
    app.start();
    RegisterPopup::Push({});
    app.runFor(1);
}
