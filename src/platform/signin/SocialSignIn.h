#pragma once

#include "engine/scene/Shared.h"

#include <QMap>
#include <QStringList>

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

/// What the provider tells of the signed-in person.
struct ProfileResult {
    /// Empty when the request succeeded.
    QString error;
    /// By name; a field that the person keeps to themselves is missing.
    QMap<QString, QString> fields;
};

/// The sign-in services of Google, Facebook and Apple. Their results may arrive on any thread.
class SocialSignIn : public Shared<SocialSignIn> {
public:
    using Done = std::function<void(const SignInResult&)>;
    using ProfileDone = std::function<void(const ProfileResult&)>;

    /// In test mode the stand-ins, which vouch for a fixed test account; elsewhere none of them is offered.
    static std::shared_ptr<SocialSignIn> create();
    virtual ~SocialSignIn() = default;

    /// Asks the person to choose an account and to let the app read the `scopes`.
    virtual void signIn(SocialProvider provider, const QStringList& scopes, Done done) = 0;
    /// Asks for the signed-in person's profile, such as "/me?fields=id,name,email".
    virtual void requestProfile(SocialProvider provider, const QString& path, ProfileDone done) = 0;
    /// Throws when the provider cannot be reached.
    virtual void signOut(SocialProvider provider) = 0;
    /// Revokes the app's access, so that the next sign-in asks for the account again.
    virtual void disconnect(SocialProvider provider) = 0;
};

/// The stand-in token that a server in test mode accepts for the provider's user.
QString standInToken(const QString& provider, const QString& userId);
