#pragma once

#include "server/accounts/AccountRecords.h"

/// Reads the redirect's parameters that VK's sign-in page passes on: "user_id", "email" when given (always last), and
/// "access_token". Throws an `Error` whose text starts with the reason and goes on with the message, token left out.
VkData readVkMessage(const QString& message);

/// The message without the value of its "access_token".
QString withoutToken(const QString& message);
