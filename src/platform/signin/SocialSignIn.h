#pragma once

#include "engine/scene/Shared.h"

#include <QString>

#include <functional>

/// The providers whose own sign-in runs on the device.
enum class SocialProvider { Google, Facebook, Apple };

/// Who signed in, as the provider vouches.
struct SocialIdentity {
    QString userId;
    QString email;
    QString displayName;
    /// Proof for the account server; it goes nowhere else.
    QString token;
};

enum class SignInOutcome { Succeeded, Cancelled, Failed };

struct SignInResult {
    SignInOutcome outcome = SignInOutcome::Failed;
    SocialIdentity identity;
    /// Why it failed.
    QString error;
};

/// The sign-in services of Google, Facebook and Apple. Their results may arrive on any thread.
class SocialSignIn : public Shared<SocialSignIn> {
public:
    using Done = std::function<void(const SignInResult&)>;

    /// In test mode the stand-ins, which vouch for a fixed test account; elsewhere none of them is offered.
    static std::shared_ptr<SocialSignIn> create();
    virtual ~SocialSignIn() = default;

    /// Asks the person to choose an account. `email` asks for the address as well.
    virtual void signIn(SocialProvider provider, bool email, Done done) = 0;
    /// Throws when the provider cannot be reached.
    virtual void signOut(SocialProvider provider) = 0;
    /// Revokes the app's access, so that the next sign-in asks for the account again.
    virtual void disconnect(SocialProvider provider) = 0;
};

/// The stand-in token that a server in test mode accepts for the provider's user.
QString standInToken(const QString& provider, const QString& userId);
