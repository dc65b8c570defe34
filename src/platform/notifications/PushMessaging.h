#pragma once

#include "engine/scene/Shared.h"

#include <QString>

/// The service that brings remote messages to this device. The desktop has none: a stand-in answers in test mode,
/// and otherwise no token ever comes.
class PushMessaging : public Shared<PushMessaging> {
public:
    using Handler = std::function<void(const QString&)>;

    static std::shared_ptr<PushMessaging> create();
    virtual ~PushMessaging() = default;

    /// Both run on the main thread: one with each new token, the other with the sender of each message.
    virtual void subscribe(Handler tokenReceived, Handler messageReceived) = 0;
};
