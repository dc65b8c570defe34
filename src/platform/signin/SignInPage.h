#pragma once

#include "engine/scene/Shared.h"

#include <QString>

#include <functional>

/// A provider's sign-in page, shown in the system browser. The provider sends the browser back to a page on loopback,
/// whose script hands the redirect's parameters to the app as one message.
class SignInPage : public Shared<SignInPage> {
public:
    using MessageHandler = std::function<void(const QString& message)>;

    /// In test mode a stand-in that signs the test account in at once, without a browser.
    static std::shared_ptr<SignInPage> create();
    virtual ~SignInPage() = default;

    /// Where the provider is to send the browser back to.
    virtual QString redirectUrl() = 0;
    /// The handler gets, on the main thread, the first message that the redirect page sends while the page is open.
    virtual bool open(const QString& url, MessageHandler onMessage) = 0;
    /// From now on no message counts.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};
