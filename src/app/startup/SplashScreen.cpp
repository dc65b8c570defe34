/*
 * Shows the splash while the app starts: two lines of text that fade in, a bar that eases towards
 * the last reported progress, and a button for writing to support. Init() comes first and needs
 * the language to be known; setProgress() then sets targets that Update() approaches frame by
 * frame. hideSplash() fills the bar, fades the whole node and destroys it.
 */
#include "app/startup/SplashScreen.h"

#include "app/base/Session.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "server/support/MailToUs.h"
#include "storage/content/Localization.h"
#include "ui/WinManager.h"
#include "ui/popups/OldLoader.h"
#include "ui/tweens/Animations.h"

REGISTER_COMPONENT(SplashScreen);

namespace {

/// "!op!" stands for the alpha of the colour tag.
struct SplashTexts {
    const char* str_splash_info_top;
    const char* str_splash_info_bottom;
    const char* mail;
};

// Languages without a case of their own get the English texts.
SplashTexts textsFor(ShortLang language)
{
    switch (language) {
    case ShortLang::ru:
        return {"<b><color=#FFF200!op!>Tarvelo</color></b> достаточно, чтобы понять",
                "<b><color=#FFF200!op!>95% любого текста</color></b> на английском.", "Связаться с нами"};
    case ShortLang::es:
        return {"<b><color=#FFF200!op!> Tarvelo </color></b> es suficiente para entender",
                "<b><color=#FFF200!op!> 95% de cualquier texto </color></b> en inglés.", "Contáctanos"};
    default:
        return {"<b><color=#FFF200!op!> Tarvelo </color></b> is enough to understand",
                "<b><color=#FFF200!op!> 95% of any text </color></b> in English.", "Contact us"};
    }
}

} // namespace

void SplashScreen::Init()
{
    if (WinManager::isVeryLongScreen())
        textBox.set("aspectRatio", 1.3);
    const SplashTexts texts = textsFor(Localization::GetLang());
    mailLabel.setText(texts.mail);
    fadeIn(infoTextTop, texts.str_splash_info_top, 0.4);
    fadeIn(infoTextBotom, texts.str_splash_info_bottom, 1.4);
}

void SplashScreen::setProgress(double t)
{
    // The bar jumps to the old target and eases on from there. With a target of 0.2,
    // setProgress(0.25) puts it at 0.2 at once, however far it had come.
    currentProgress = std::exchange(targetProgres, t);
    animProgress = 0;
    loaderProgress.setFill(currentProgress);
}

void SplashScreen::hideSplash()
{
    const auto fade = animate<AlphaAnimation>(this, node(), 0.6, 1, 0);
    // Taps pass from the start of the fade, not from its end. InitScript waits for this flag
    // before it compiles further templates.
    fade->setStartDel([this] {
            node().setTakesInput(false);
            _letsTapsThrough = true;
            Log::info("SplashScreen | the map takes taps");
        })
        .setEndDel([this] { destroy(); });
    // The short delay lets the bar move towards full before the splash begins to fade.
    if (currentProgress < 1) {
        fade->setTimeOut(0.2);
        setProgress(1);
    }
}

void SplashScreen::Update()
{
    constexpr double easingTime = 0.4;
    if (currentProgress >= targetProgres)
        return;
    animProgress += Clock::deltaTime();
    // Each step starts from the value already reached, so the bar speeds up: from 0.25 to 0.7 in
    // frames of 0.1 s it passes about 0.36, 0.53 and 0.66 before it arrives.
    currentProgress = lerp(currentProgress, targetProgres, animProgress / easingTime);
    loaderProgress.setFill(currentProgress);
}

void SplashScreen::fadeIn(const Label& line, const QString& markup, double delay)
{
    // Captured by value because the animation calls it long after fadeIn() has returned.
    const auto showAt = [line, markup](double alpha) {
        line.setAlpha(alpha);
        // The tag's alpha follows the line's. At 0.5 it is int(127.5) = 127, written 7F; two
        // digits are kept even for small values, such as 05. The markup is copied first because
        // replace() changes its string in place.
        line.setText(rich(QString(markup).replace("!op!", QString::asprintf("%02X", int(alpha * 255)))));
    };
    // Hides the line during the delay and replaces the placeholder before anything is shown.
    showAt(0);
    animate<AnimatedObject>(this, 0.8)->setTimeOut(delay).setProcessDel(showAt);
}

void SplashScreen::mailBtnClicked()
{
    const Node loader = Templates::instantiate(OldLoader::templatePath, node());
    // Session runs the routine, not this component, which destroys itself at the end of its fade.
    Session::instance().startRoutine(MailToUs::mailToUs([loader] { loader.destroy(); }));
}
