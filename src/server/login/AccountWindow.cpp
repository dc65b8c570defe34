/*
 * Tracks whether the window was really away, so that shown() runs on its first appearance and
 * after each disappear(), and switches the password field between masked and plain.
 */
#include "server/login/AccountWindow.h"

#include "vocabulary/sound/SoundManager.h"

namespace {

const Color plainColor = Color::rgb(166, 210, 33);
const Color maskedColor = Color::rgb(1, 111, 210);

} // namespace

void AccountWindow::willAppear()
{
    Window::willAppear();
    if (std::exchange(_outOfView, false))
        shown();
}

void AccountWindow::disappear()
{
    Window::disappear();
    _outOfView = true;
}

void AccountWindow::ShowPassword_OnClick()
{
    SoundManager::instanse().clickSound();
    // Holds the state before the click, so the colour and icon below describe the opposite, new
    // state.
    const bool masked = fieldPassword.get("secret").toBool();
    fieldPassword.set("secret", !masked);
    imgEye.setColor("iconColor", masked ? plainColor : maskedColor);
    imgEye.set("icon", masked ? "visibility_off" : "visibility");
}
