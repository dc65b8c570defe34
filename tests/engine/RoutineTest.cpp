/*
 * Drives coroutines, guarded callbacks, timers and components on a scene clock that the tests
 * advance with runFor, then compares the order of the words they left behind. Routines, lambdas
 * and the component all write to the fixture's `notes`. Failures that nothing catches are read
 * back through log.takeProblems(), and restartScene() ends the scene so that what outlives it can
 * be checked.
 */
#include "support/SceneTest.h"

#include "engine/core/Error.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Shared.h"

namespace {

class Routines : public SceneTest {
protected:
    Routine noteAfter(double delay, QString what)
    {
        co_await seconds(delay);
        notes << what;
    }

    Routine fail()
    {
        co_await nextFrame();
        throw Error("boom");
    }

    Routine nest()
    {
        notes << "begun";
        co_await noteAfter(1, "inner");
        try {
            co_await fail();
        } catch (const Error&) {
            notes << "caught";
        }
        // No handler surrounds this second failure, so it ends the routine and becomes the single
        // problem in the log; the one caught above leaves no trace there.
        co_await fail();
    }

    Routine noteValue(Pending<QString> value) { notes << co_await value; }

    QStringList notes;
};

TEST_F(Routines, NestAndPassFailuresUpward)
{
    Owner owner;
    const RoutineHandle handle = owner.startRoutine(nest());
    owner.startRoutine(noteAfter(2, "unharmed"));
    // Just short of the inner wait of one second. The next step brings the clock to 2.08, past the
    // two-second routine too.
    runFor(0.98);
    EXPECT_EQ(notes, QStringList{"begun"});
    runFor(1.1);
    EXPECT_EQ(notes, QStringList({"begun", "inner", "caught", "unharmed"}));
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(log.takeProblems(), QStringList{"Error: boom"});
}

TEST_F(Routines, EverythingOwnedDiesWithTheOwner)
{
    auto owner = std::make_unique<Owner>();
    const Pending<QString> reply;
    const auto callback = owner->guard([&](const QString& what) { notes << what; });
    owner->startRoutine(noteAfter(1, "routine"));
    owner->startRoutine(noteValue(reply));
    // Both timers fall due at 0.5. The first destroys the owner from inside the owner's own
    // callback, and the second must then stay silent.
    owner->callAfter(0.5, [&] { owner.reset(); });
    owner->callAfter(0.5, [&] { notes << "timed"; });
    callback("alive");
    runFor(2);
    callback("dead");
    reply.callback()("reply");
    runFor(1);
    EXPECT_EQ(notes, QStringList{"alive"});
}

TEST_F(Routines, ComponentIsToldOfItsLifeInOrder)
{
    struct Witness : Component {
        explicit Witness(QStringList& notes) : notes(notes) {}
        void Awake() override { notes << "awake"; }
        void Start() override { notes << "start"; }
        void Update() override { throw Error("every frame"); }
        void OnApplicationFocus(bool focused) override { notes << (focused ? "focus" : "blur"); }
        void OnApplicationQuit() override { notes << "quit"; }
        void OnDestroy() override { notes << "destroy"; }
        QStringList& notes;
    };
    const Ref<Witness> witness = Scene::add<Witness>(notes);
    notes << "fields set";
    runFor(2 * frame);
    // Two frames give two failures: an Update that throws is called again on the next frame.
    EXPECT_EQ(log.takeProblems().size(), 2);
    restartScene();
    EXPECT_EQ(notes, QStringList({"awake", "fields set", "start", "blur", "quit", "destroy"}));
    EXPECT_THROW(witness->destroy(), Error);
}

TEST_F(Routines, OnlyPreferencesOutliveTheScene)
{
    struct Counter : Shared<Counter> {
        int value = 0;
    };
    Counter::instance().value = 7;
    Preferences::setString("kept", "да");
    Preferences::setInt("dropped", 1);
    Preferences::deleteKey("dropped");
    restartScene();
    EXPECT_EQ(Counter::instance().value, 0);
    EXPECT_EQ(Preferences::getString("kept"), "да");
    EXPECT_FALSE(Preferences::hasKey("dropped"));
}

} // namespace
