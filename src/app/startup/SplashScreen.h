#pragma once

#include "engine/ui/Controls.h"

/// The start-up screen: a tagline that fades in, a bar that eases towards the reported progress, and a way to write
/// to us should the start-up go wrong.
class SplashScreen : public Component {
public:
    /// Needs the language.
    void Init();
    void setProgress(double t);
    /// Fades out, and is then destroyed.
    void hideSplash();
    /// From the start of the fade, the map under it takes taps.
    bool letsTapsThrough() const { return _letsTapsThrough; }
    void goToTop() { node().setAsLastSibling(); }

private:
    void Update() override;
    void fadeIn(const Label& line, const QString& markup, double delay);
    void mailBtnClicked();

    Label infoTextTop{this, "infoTextTop"};
    Label infoTextBotom{this, "infoTextBotom"};
    Node textBox{this, "textBox"};
    Image loaderProgress{this, "loaderProgress"};
    Button mailButton{this, "mailButton", &SplashScreen::mailBtnClicked};
    Label mailLabel = mailButton.label();
    double currentProgress = 0;
    double targetProgres = 0;
    double animProgress = 0;
    bool _letsTapsThrough = false;
};
