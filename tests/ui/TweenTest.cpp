#include "support/SceneTest.h"

#include "engine/core/Error.h"
#include "ui/tweens/Animations.h"

namespace {

class Tweens : public SceneTest {
protected:
    AnimEventDelegate note(const QString& what)
    {
        return [this, what] { notes << what; };
    }

    Owner owner;
    QStringList notes;
};

TEST_F(Tweens, WaitThenRunEvenly)
{
    double progress = -1;
    animate<AnimatedObject>(&owner, 1)
        ->setTimeOut(0.5)
        .setStartDel(note("start"))
        .setEndDel(note("end"))
        .setProcessDel([&](double value) { progress = value; });
    runFor(0.45);
    EXPECT_EQ(progress, -1);
    runFor(0.55);
    EXPECT_NEAR(progress, 0.5, 0.03);
    runFor(1);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(notes, QStringList({"start", "end"}));
    EXPECT_EQ(AnimationController::instance().CountAnimatedObject(), 0);
}

TEST_F(Tweens, SequenceRunsMembersInTurnAndEndsOnce)
{
    const auto sequence = animate<AnimationSiquence>(&owner);
    for (const char* name : {"a", "b", "c"}) {
        const auto member = std::make_shared<AnimatedObject>(1);
        member->setTimeOut(0.01).setStartDel(note(name));
        sequence->AddAnimation(member);
    }
    sequence->setEndDel(note("end"));
    runFor(1.5);
    EXPECT_EQ(notes, QStringList({"a", "b"}));
    runFor(3);
    EXPECT_EQ(notes, QStringList({"a", "b", "c", "end"}));
}

TEST_F(Tweens, RemovalFinishesOrDropsAndAFailureSparesTheRest)
{
    auto& controller = AnimationController::instance();
    animate<AnimatedObject>(&owner, 0)->setEndDel([] { throw Error("boom"); });
    const auto finished = animate<AnimatedObject>(&owner, 5);
    const auto dropped = animate<AnimatedObject>(&owner, 0.5);
    finished->setEndDel(note("finished"));
    dropped->setEndDel(note("dropped"));
    animate<BulkAnimation>(&owner, Node(), 0.2, 1.2)->setMiddleDel(note("peak")).setEndDel([&] {
        controller.Remove(finished);
        controller.Remove(finished);
        controller.RemoveNoFinish(dropped);
    });
    runFor(1);
    EXPECT_EQ(notes, QStringList({"peak", "finished"}));
    EXPECT_EQ(log.takeProblems().size(), 1);
}

} // namespace
