/*
 * In test mode, answers a subscription after a short delay with a token and then one message;
 * otherwise it drops both handlers, and neither runs.
 */
#include "platform/notifications/PushMessaging.h"

#include "engine/scene/Application.h"
#include "engine/scene/Owner.h"
#include "platform/BuildSettings.h"

#include <QCryptographicHash>

namespace {

constexpr double registrationSeconds = 1;

/// Registers the device under a token of its own and greets it with one message.
class TestPushMessaging : public PushMessaging, private Owner {
public:
    void subscribe(Handler tokenReceived, Handler messageReceived) override
    {
        if (!BuildSettings::instance().flag("testMode"))
            return;
        callAfter(registrationSeconds, [tokenReceived, messageReceived] {
            // The token depends on the device identifier alone, so it stays the same between runs:
            // "test-" and 64 hexadecimal digits.
            const QByteArray device = "push:" + Application::deviceUniqueIdentifier().toUtf8();
            tokenReceived("test-" + QCryptographicHash::hash(device, QCryptographicHash::Sha256).toHex());
            messageReceived("test sender");
        });
    }
};

} // namespace

std::shared_ptr<PushMessaging> PushMessaging::create()
{
    return std::make_shared<TestPushMessaging>();
}
