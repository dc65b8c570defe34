/*
 * Turns the account records into the JSON texts to send, and reply texts back into records. Each
 * writer builds a JSON object and leaves the formatting to `WireJson::write`; the four social
 * records share one builder, picked by the type that the variant holds. The readers parse first,
 * refuse a text that fails their check, and then let a missing member become zero or an empty text
 * instead of failing the whole record. Nothing is kept between calls.
 */
#include "server/accounts/AccountJson.h"

#include "server/http/WireJson.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

using namespace Quorvin;
using WireJson::integerOrZero;
using WireJson::Json;
using WireJson::textOrEmpty;

namespace {

/// What a provider did not tell goes out as null.
Json optionalText(const QString& text)
{
    // Null and empty differ here: `QString()` goes out as null, while a text that is set but empty
    // goes out as "".
    return text.isNull() ? Json() : Json(text.toStdString());
}

// Two of the keys and the token's are put together from the parts given: "google" with "IdToken"
// yields "googleUserId", "googleEmail" and "googleIdToken". The user id comes ready as JSON
// because it is a number for VK and a text for the others.
Json socialJson(const std::string& provider, int id, const Json& userId, const QString& email, const QString& version,
                const std::string& tokenKind, const QString& token)
{
    return {
        {"id", id},
        {provider + "UserId", userId},
        {provider + "Email", optionalText(email)},
        {"clientVersion", optionalText(version)},
        {provider + tokenKind, optionalText(token)},
    };
}

Json toJson(const GoogleData& data)
{
    return socialJson("google", data.id, optionalText(data.googleUserId), data.googleEmail, data.clientVersion,
                      "IdToken", data.googleIdToken);
}

Json toJson(const FacebookData& data)
{
    return socialJson("facebook", data.id, optionalText(data.facebookUserId), data.facebookEmail, data.clientVersion,
                      "AccessToken", data.facebookAccessToken);
}

Json toJson(const VkData& data)
{
    // The user id is an int, so an unset one goes out as 0, not as null.
    return socialJson("vkontakte", data.id, data.vkontakteUserId, data.vkontakteEmail, data.clientVersion,
                      "AccessToken", data.vkontakteAccessToken);
}

Json toJson(const AppleData& data)
{
    return socialJson("apple", data.id, optionalText(data.appleUserId), data.appleEmail, data.clientVersion, "IdToken",
                      data.appleIdToken);
}

DateTime createdAt(const Json& record)
{
    // Qt reads the ISO form with a blank in place of the "T" as well.
    const QDateTime time = QDateTime::fromString(textOrEmpty(record, "created_at"), Qt::ISODate);
    // A missing or malformed date gives a default `DateTime`; the rest of the record is still
    // used.
    return time.isValid() ? DateTime::fromQt(time) : DateTime();
}

} // namespace

QString AccountJson::write(const EmailData& record)
{
    Json body = {
        {"email", record.email.toStdString()}, {"password", record.password.toStdString()}, {"clientVersion", nullptr}};
    // With no id the member is left out altogether, whereas "clientVersion" is present as null.
    if (record.id > 0)
        body["id"] = record.id;
    return WireJson::write(body);
}

QString AccountJson::write(const EmailOnly& record)
{
    return WireJson::write({{"email", record.email.toStdString()}});
}

QString AccountJson::write(const EmailCode& record)
{
    return WireJson::write({{"email", record.email.toStdString()}, {"code", record.code}});
}

QString AccountJson::write(const ChangePasswordData& record)
{
    return WireJson::write({{"email", record.email.toStdString()},
                            {"password", record.password.toStdString()},
                            {"code", record.code},
                            {"clientVersion", nullptr}});
}

QString AccountJson::write(const SaveMeta& record)
{
    return WireJson::write({{"LearnedWordsCount", record.LearnedWordsCount}});
}

QString AccountJson::write(const SocialRecord& record)
{
    // The overload of `toJson` is chosen at compile time for each alternative, so a type added to
    // `SocialRecord` needs its own.
    return WireJson::write(std::visit([](const auto& data) { return toJson(data); }, record));
}

std::optional<LoginResponse> AccountJson::readLoginResponse(const QString& text)
{
    // A missing id reads as 0, so the one test for a positive number also turns away replies
    // without an id. This keeps the promise that a `LoginResponse` holds a positive id.
    const int id = integerOrZero(WireJson::parse(text), "id");
    return id > 0 ? std::optional(LoginResponse{id}) : std::nullopt;
}

std::optional<SentCode> AccountJson::readSentCode(const QString& text)
{
    const Json record = WireJson::parse(text);
    if (!record.is_object())
        return std::nullopt;
    return SentCode{textOrEmpty(record, "_email_is_sent")};
}

std::optional<UserSave> AccountJson::readUserSave(const QString& text)
{
    const Json record = WireJson::parse(text);
    if (!record.is_object())
        return std::nullopt;
    UserSave save{createdAt(record)};
    // Without a "meta" object the field stays empty, which a caller can tell from a count of 0. An
    // object that lacks the count does give 0.
    if (const Json& meta = WireJson::memberOrNull(record, "meta"); meta.is_object())
        save.meta = SaveMeta{integerOrZero(meta, "LearnedWordsCount")};
    return save;
}

std::optional<SaveUpload> AccountJson::readSaveUpload(const QString& text)
{
    const Json record = WireJson::parse(text);
    if (!record.is_object())
        return std::nullopt;
    return SaveUpload{integerOrZero(record, "id"), integerOrZero(record, "size"), createdAt(record)};
}

std::optional<ForceUpdateInfo> AccountJson::readForceUpdateInfo(const QString& text)
{
    const Json record = WireJson::parse(text);
    if (!record.is_object())
        return std::nullopt;
    // The values fill the fields in the order of their declaration. All three are texts, so a swap
    // would still compile. `IsNeed` keeps its false.
    return ForceUpdateInfo{textOrEmpty(record, "minimal_client_version"), textOrEmpty(record, "client_update_link"),
                           textOrEmpty(record, "force_update_for_localization")};
}
