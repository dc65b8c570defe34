/*
 * Answers sign-in and profile requests on the device without contacting a provider: in test mode
 * as one fixed account, otherwise with an error. Both implementations post their result to the
 * main thread, so a callback does not run inside the call that asked for it. They keep no state,
 * which leaves signing out and disconnecting with nothing to do.
 */
#include "platform/signin/SocialSignIn.h"

#include "engine/scene/MainThread.h"
#include "platform/BuildSettings.h"

namespace {

constexpr auto testUserId = "1001";
constexpr auto testEmail = "tester@example.org";
constexpr auto testName = "Test User";

// The name becomes part of the token: Google's is "test-google-1001".
QString providerName(SocialProvider provider)
{
    switch (provider) {
    case SocialProvider::Google: return "google";
    case SocialProvider::Facebook: return "facebook";
    case SocialProvider::Apple: return "apple";
    }
    return {};
}

/// Answers every sign-in with the test account, a frame later as a real service would.
class StandInSignIn : public SocialSignIn {
    void signIn(SocialProvider provider, const QStringList& scopes, Done done) override
    {
        SignInResult result{.outcome = SignInOutcome::Succeeded};
        // The email is filled in only for a scope spelled exactly "email"; otherwise it is empty.
        result.identity = {.userId = testUserId,
                           .email = scopes.contains("email") ? testEmail : QString(),
                           .displayName = testName,
                           .token = standInToken(providerName(provider), testUserId)};
        MainThread::post([done = std::move(done), result] { done(result); });
    }

    void requestProfile(SocialProvider, const QString&, ProfileDone done) override
    {
        // The path is ignored: all three fields come back whatever was asked for. The empty error
        // marks success.
        const ProfileResult result{.fields = {{"id", testUserId}, {"name", testName}, {"email", testEmail}}};
        MainThread::post([done = std::move(done), result] { done(result); });
    }

    void signOut(SocialProvider) override {}
    void disconnect(SocialProvider) override {}
};

/// This device has none of the providers' own services.
class AbsentSignIn : public SocialSignIn {
    void signIn(SocialProvider, const QStringList&, Done done) override
    {
        // The outcome keeps its default, `Failed`.
        const SignInResult result{.error = absent};
        MainThread::post([done = std::move(done), result] { done(result); });
    }

    void requestProfile(SocialProvider, const QString&, ProfileDone done) override
    {
        // A profile has no outcome field, so the error text alone marks the failure.
        const ProfileResult result{.error = absent};
        MainThread::post([done = std::move(done), result] { done(result); });
    }

    static constexpr auto absent = "This device offers no sign-in with the provider";

    void signOut(SocialProvider) override {}
    void disconnect(SocialProvider) override {}
};

} // namespace

std::shared_ptr<SocialSignIn> SocialSignIn::create()
{
    if (BuildSettings::instance().flag("testMode"))
        return std::make_shared<StandInSignIn>();
    return std::make_shared<AbsentSignIn>();
}

QString standInToken(const QString& provider, const QString& userId)
{
    return "test-" + provider + '-' + userId;
}
