#include "support/fakes/FakeDevice.h"

#include "support/fakes/FakeAnalyticsBackEnds.h"
#include "support/fakes/FakeAudioOutput.h"
#include "support/fakes/FakeDesktop.h"
#include "support/fakes/FakeLocalNotifications.h"
#include "support/fakes/FakeMicrophone.h"
#include "support/fakes/FakeSpeechRecognizer.h"
#include "support/fakes/FakeTTSManager.h"
#include "support/fakes/Provide.h"

void FakeDevice::plugIn()
{
    if (!analytics)
        analytics = std::make_shared<FakeAnalyticsBackEnds>();
    AnalyticsBackEnds::provide(analytics);
    audio = provideFake<FakeAudioOutput>();
    desktop = provideFake<FakeDesktop>();
    microphone = provideFake<FakeMicrophone>();
    notifications = provideFake<FakeLocalNotifications>();
    recognizer = provideFake<FakeSpeechRecognizer>();
    speech = provideFake<FakeTTSManager>();
}
