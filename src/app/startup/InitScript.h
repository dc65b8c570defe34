#pragma once

#include "app/base/SingletoneBehaviour.h"
#include "app/startup/StartupTimes.h"

#include <QString>

#include <set>

class SplashScreen;

/// Brings the app up behind the splash and keeps it running: the play clocks, the back key, and the loss and regain
/// of focus. Features reach its clocks through `Session`.
class InitScript : public SingletoneBehaviour<InitScript> {
public:
    bool isGameStarted = false;

    /// Tells the learner what a mended progress file, their own or a received save, could not keep; `lost` names its
    /// tables.
    static void tellOfMendedProgress(const std::set<QString>& lost, bool received);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    Routine startUp();
    Routine FirstInit();
    Routine SecondInit();
    Routine startServices();
    Routine StartGameWithMap();
    void firstStart();
    void finishStartUp();
    /// Once the map takes taps, compiles what it opens, a template a frame and never under a finger, so that none
    /// waits for it.
    Routine compileWindowsOneTapAway(Ref<SplashScreen> fading);
    /// Tells the learner what the start mended of the progress file, or that it could not be read.
    void tellOfProgressRepair();
    /// A mark that must not stop the start-up when taking it fails.
    void markGuarded(const QString& line, const char* failure);
    void showStartUpFailure();

    /// Begins a session: at the end of start-up and at every regain of focus.
    Routine startActivity();
    void closeApp();

    Ref<SplashScreen> splash;
    StartupTimes _times;
    int _sessionNumber = 0;
    /// `gameTime` as it was when its whole seconds were last added to the stored total.
    double _gameTimeStored = 0;
    /// Taken once the progress file is open, before anything of this run is stored.
    bool _firstStart = false;
};
