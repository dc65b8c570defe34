#pragma once

#include "server/accounts/AccountRecords.h"

/// The JSON of the account server's records. Reading skips the members that it cannot convert, and gives nothing for
/// a text that is no such record at all.
namespace AccountJson {

QString write(const Quorvin::EmailData& record);
QString write(const Quorvin::EmailOnly& record);
QString write(const Quorvin::EmailCode& record);
QString write(const Quorvin::ChangePasswordData& record);
QString write(const Quorvin::SaveMeta& record);
QString write(const SocialRecord& record);

std::optional<LoginResponse> readLoginResponse(const QString& text);
std::optional<Quorvin::SentCode> readSentCode(const QString& text);
std::optional<Quorvin::UserSave> readUserSave(const QString& text);
std::optional<Quorvin::SaveUpload> readSaveUpload(const QString& text);
std::optional<Quorvin::ForceUpdateInfo> readForceUpdateInfo(const QString& text);

} // namespace AccountJson
