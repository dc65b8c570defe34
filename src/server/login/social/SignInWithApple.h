#pragma once

#include "app/base/SingletoneBehaviour.h"

struct SignInResult;

namespace Quorvin {

/// Signs in with Apple, where the platform offers it, and hands the account to the log-in controller.
class SignInWithApple : public SingletoneBehaviour<SignInWithApple> {
public:
    void SignIn();
    void OnLogin(const SignInResult& result);
};

} // namespace Quorvin
