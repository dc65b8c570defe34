#pragma once

#include "server/accounts/AccountRecords.h"
#include "storage/records/LoginMethod.h"

#include <variant>

/// What a finished log-in hands on: the record that was sent, and the account that the server answered with.
struct LoginCallbackData {
    using Record = std::variant<Quorvin::EmailData, GoogleData, FacebookData, VkData, AppleData>;

    Quorvin::LoginMethod LoginMethod = Quorvin::LoginMethod::NotLogged;
    ::LoginResponse LoginResponse;
    Record SocialData;
};

/// The name by which pop-ups and analytics know the record's type.
QString recordTypeName(const LoginCallbackData::Record& record);
