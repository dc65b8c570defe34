#pragma once

#include "engine/core/DateTime.h"

#include <QString>

#include <optional>
#include <variant>

// What the account server is sent and what it answers. The social records carry the device's current server user id
// as `id`.

/// A sign-in with Google.
struct GoogleData {
    int id = 0;
    QString googleUserId;
    QString googleEmail;
    QString clientVersion;
    QString googleIdToken;
};

/// A sign-in with Facebook.
struct FacebookData {
    int id = 0;
    QString facebookUserId;
    QString facebookEmail;
    QString clientVersion;
    QString facebookAccessToken;
};

/// A sign-in with VK.
struct VkData {
    int id = 0;
    int vkontakteUserId = 0;
    QString vkontakteEmail;
    QString clientVersion;
    QString vkontakteAccessToken;
};

/// A sign-in with Apple.
struct AppleData {
    int id = 0;
    QString appleUserId;
    QString appleEmail;
    QString clientVersion;
    QString appleIdToken;
};

using SocialRecord = std::variant<GoogleData, FacebookData, VkData, AppleData>;

/// The answer to every kind of log-in.
struct LoginResponse {
    /// The account's server user id; always positive.
    int id = 0;
};

namespace Quorvin {

/// A registration or a log-in by e-mail.
struct EmailData {
    QString email;
    QString password;
    /// For a registration, the device's current server user id, whose duels and places the account then keeps; 0
    /// sends none. Servers that do not know the field make a new user.
    int id = 0;
};

/// A request for a reset code.
struct EmailOnly {
    QString email;
};

/// A reset code to check.
struct EmailCode {
    QString email;
    int code = 0;
};

/// A new password, with the reset code that allows it.
struct ChangePasswordData {
    QString email;
    QString password;
    int code = 0;
};

/// The answer to a request for a reset code.
struct SentCode {
    QString _email_is_sent;
};

/// What a cloud save says about itself.
struct SaveMeta {
    /// Words that are learned or skipped.
    int LearnedWordsCount = 0;
};

/// The description of the account's cloud save.
struct UserSave {
    DateTime created_at;
    std::optional<SaveMeta> meta;
};

/// The receipt for a cloud save.
struct SaveUpload {
    int id = 0;
    int size = 0;
    DateTime created_at;
};

/// Which apps the server asks to update.
struct ForceUpdateInfo {
    /// Versions at or below this one.
    QString MinAppVersion;
    QString UpdateLink;
    /// An interface language's code, or "all".
    QString Localization;
    /// For the caller to fill in.
    bool IsNeed = false;
};

} // namespace Quorvin
