#pragma once

#include <memory>

class FakeAnalyticsBackEnds;
class FakeAudioOutput;
class FakeDesktop;
class FakeLocalNotifications;
class FakeMicrophone;
class FakeSpeechRecognizer;
class FakeTTSManager;

/// The recording fakes that stand in for the device under the driver. Each start of the app gets new ones, except
/// that analytics events add up over restarts. Include a fake's own header to look into it.
struct FakeDevice {
    /// Makes them the current scene's services.
    void plugIn();

    std::shared_ptr<FakeAnalyticsBackEnds> analytics;
    std::shared_ptr<FakeAudioOutput> audio;
    std::shared_ptr<FakeDesktop> desktop;
    std::shared_ptr<FakeMicrophone> microphone;
    std::shared_ptr<FakeLocalNotifications> notifications;
    std::shared_ptr<FakeSpeechRecognizer> recognizer;
    std::shared_ptr<FakeTTSManager> speech;
};
