#pragma once

#include <QString>

namespace Quorvin {

/// How the learner is signed in to their account.
enum class LoginMethod { Google = 0, Facebook = 1, Apple = 2, Email = 3, NotLogged = 4, VK = 5 };

/// The member's name.
QString toText(LoginMethod method);
/// The member of that name; `NotLogged` for any other text.
LoginMethod parseLoginMethod(const QString& name);

} // namespace Quorvin
