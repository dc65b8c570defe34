#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Shared.h"
#include "storage/records/TutorialSiries.h"

class Tutorial;
class Window;

/// Directs the mascot's voiced messages. Windows decide when a state of a series is due; this shows it, one overlay
/// at a time, and remembers that it was shown. States count from 1.
class TutorialController : public Owner, public Shared<TutorialController> {
public:
    /// `obj` is the window that asks. Without it, the hand points into the topmost window of the right kind.
    static void ShowTutorialState(TutorialSiries type, int state, const Ref<Window>& obj);
    static void ShowTutorialState(TutorialSiries type, int state);
    static bool isComplited(TutorialSiries type);
    /// An overlay is shown, or about to be.
    static bool isActiveTutorial();
    static void CloseActiveTutorial();
    /// A tap on the overlay: the next state, where one follows at once, or else the end.
    static void tutorialTap(TutorialSiries type, int state);

private:
    void present(TutorialSiries type, int state, const Ref<Window>& obj);
    void raitmeShow();

    Ref<Tutorial> currentTutorial;
    /// Runs during the pause between two overlays.
    RoutineHandle _waiting;
};
