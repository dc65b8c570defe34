#pragma once

#include "learning/tutorial/TutorialLayout.h"
#include "learning/tutorial/TypewriterText.h"
#include "platform/audio/AudioClip.h"
#include "ui/Window.h"
#include "ui/widgets/Mascot.h"

/// The tutorial's overlay: the mascot speaks a text, which is typed along with its voice, and a hand may point at a
/// control of the window below.
class Tutorial : public Window {
public:
    Tutorial();

    /// Call it right after pushing the overlay.
    void setTutorialState(TutorialSiries newType, int newState, const QString& soundName, const QString& textKey,
                          TutorialLayout layout);
    void tap();

    void backClicked() override;
    void hideSelf(eTranslation translation) override;
    bool allowsServerMessage(ServMessType) const override { return false; }

private:
    void Start() override;
    void Update() override;
    void longScreenFitt() override {}
    void startAnimateTranslation() override;
    void animateTranslation() override;
    void endTranslation() override;

    void speak(const QString& text, const AudioClipPtr& voice);
    void typeOn();
    void followTarget();
    void placeTextWindow(const TutorialTarget& target);
    bool isLeftBehind() const;

    Child<Mascot> ivrAnim{this, "ivrAnim"};
    Node shade{this, "shade"};
    Node labelWin{this, "labelWin"};
    Label mainLabel{this, "mainLabel"};
    Node tapLabel{this, "tapLabel"};
    Node winForBtn{this, "winForBtn"};
    Node hand{this, "hand"};
    Button tapBtn{this, "tapBtn", &Tutorial::tap};
    Button closeTutorial{this, "closeTutorial", &Tutorial::backClicked};

    TutorialSiries type = TutorialSiries::Start;
    int _state = 0;
    TutorialLayout _layout;
    Ref<Window> _windowBelow;
    double _shownTime = 0;

    TypewriterText textForAnim;
    double soundLength = 0;
    double animT = 0;
    bool animStarted = false;
};
