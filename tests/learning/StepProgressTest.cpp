/*
 * Checks that the step bar sets its marker by the last answered step and colours it by that
 * answer.
 */
#include "learning/lesson/StepProgress.h"
#include "support/AppTest.h"
#include "ui/WinManager.h"

using StepBar = AppTest;
using enum StepProgress::StepState;

TEST_F(StepBar, MarkerFollowsTheLastAnsweredStep)
{
    startAsReturningLearner();
    const auto bar = WinManager::getPrefab<StepProgress>("Pieces/StepProgress");
    bar->createSteps(4);
    bar->createSteps(9);
    const Node track = bar->node().find("bar");
    const Image marker(track.find("cilinder"));
    const auto markerShare = [&] { return (marker.worldPosition().x - track.worldPosition().x) / track.width() + 0.5; };
    // The second createSteps call changes nothing: the bar keeps its four steps.
    EXPECT_EQ(track.children().size(), 5);

    bar->setStepState(0, Right);
    bar->setStepState(1, Wrong);
    bar->setStepState(0, Right);
    // Index 7 is beyond the four steps and is ignored.
    bar->setStepState(7, Right);
    // Step 1 is the last one answered: (1 + 1) / 4 = 0.5.
    EXPECT_NEAR(markerShare(), 0.5, 0.001);
    EXPECT_EQ(marker.color(), WinManager::redColor);

    bar->setStepState(1, NotAnswered);
    EXPECT_NEAR(markerShare(), 0.25, 0.001);
    EXPECT_EQ(marker.color(), WinManager::greenColor);

    // Answering the final step hides the marker.
    bar->setStepState(3, Right);
    EXPECT_FALSE(marker.isActiveInScene());
}
