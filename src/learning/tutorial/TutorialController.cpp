#include "learning/tutorial/TutorialController.h"

#include "learning/tutorial/TutorialSteps.h"
#include "storage/DBBehaviour.h"

// TODO(series): show the overlay.
void TutorialController::ShowTutorialState(TutorialSiries type, int state, const Ref<Window>&)
{
    tw().setStep(type, state);
}

void TutorialController::ShowTutorialState(TutorialSiries type, int state)
{
    ShowTutorialState(type, state, {});
}

bool TutorialController::isComplited(TutorialSiries type)
{
    return tw().getStep(type) >= std::ssize(tutorialSteps().at(type));
}

bool TutorialController::isActiveTutorial()
{
    return false;
}

void TutorialController::CloseActiveTutorial() {}
