/*
 * Looks up the interface's strings by key and language, and keeps the choice of language in the
 * settings. Init has the strings file renewed and opened, and until then Localize answers with the
 * key itself. LocalizeAnyhow goes further and reads the shipped file, for texts needed before Init
 * or after a failure. SetLang stores the codes and then has the texts on screen read anew.
 */
#include "storage/content/Localization.h"

#include "app/base/Utils.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "storage/DBBehaviour.h"
#include "storage/DatabaseFiles.h"
#include "storage/StorageHooks.h"
#include "storage/orm/Connection.h"
#include "storage/records/LocalizedString.h"

#include <QFile>

namespace {

QString lookUpIn(orm::Connection& conn, const QString& key, ShortLang language)
{
    // A column name cannot be bound as a value, so it is built from the enum, while the key is
    // bound.
    const std::string column = "loc_" + toText(language).toStdString();
    const auto text = conn.scalar<QString>("SELECT " + column + " FROM LocalaizedStringTable WHERE str_key=?", key);
    // A missing row and an empty translation both show the key.
    return text.isEmpty() ? key : text;
}

} // namespace

Localization::Localization() : conn(std::make_unique<orm::Connection>()) {}

Localization::~Localization() = default;

void Localization::Init()
{
    // Opened before SetLang, which has the texts read anew from this database.
    conn->open(DatabasePath(), orm::OpenMode::ReadOnly);
    // With `native` true the language passed is not used: the device's codes are stored. While
    // these hold NeedSelect, the next Init comes here again.
    if (sw().getNativeLanguage() == NeedSelect)
        SetLang(ShortLang::en, true);
}

QString Localization::Localize(const QString& keyStr)
{
    return isReady() ? Instance()->lookUp(keyStr, GetLang()) : keyStr;
}

QString Localization::LocalizeAnyhow(const QString& keyStr)
{
    std::optional<ShortLang> language = parseShortLang(GetSystemCode().UI_Code);
    try {
        // Set before the lookup, so that if the database is not ready or the lookup throws, the
        // shipped file is still read in the chosen language. Only when GetLang itself throws does
        // the device's language stand.
        language = GetLang();
        if (isReady())
            return Instance()->lookUp(keyStr, *language);
    } catch (const std::exception& error) {
        Log::info("Localization | {0} | the interface language cannot be read, so the device's stands | {1}", keyStr,
                  error);
    }
    try {
        // Opened for this one call, independently of the shared connection.
        orm::Connection shipped(DatabaseFiles::path(DatabaseFiles::StringsFile, PathType::StreamingAssets),
                                orm::OpenMode::ReadOnly);
        return lookUpIn(shipped, keyStr, language.value_or(ShortLang::en));
    } catch (const std::exception& error) {
        Log::error("Localization | {0} | {1}", keyStr, error);
        return keyStr;
    }
}

QString Localization::Localize(const QString& keyStr, const QString& lang)
{
    const std::optional<ShortLang> language = parseShortLang(lang);
    // An unknown code falls back to the interface language.
    return language && isReady() ? Instance()->lookUp(keyStr, *language) : Localize(keyStr);
}

ShortLang Localization::GetLang()
{
    // An empty or unknown setting leaves the choice to the region.
    if (const std::optional<ShortLang> language = parseShortLang(sw().UI_Lang().toLower()))
        return *language;
    return StorageHooks::isRuRegion() ? ShortLang::ru : ShortLang::en;
}

void Localization::SetLang(ShortLang lang, bool native)
{
    const SystemLang codes = native ? GetSystemCode() : SystemLang{toText(lang), toText(lang)};
    sw().setUI_Lang(codes.UI_Code);
    sw().setNativeLanguage(codes.NativeCode);
    RefreshActiveTextsLocalization();
}

SystemLang Localization::GetSystemCode(QLocale::Language systemLanguage)
{
    switch (systemLanguage) {
    case QLocale::Belarusian:
    case QLocale::Estonian:
    case QLocale::Latvian:
    case QLocale::Lithuanian:
    case QLocale::Russian:
    case QLocale::Ukrainian: return {.NativeCode = "ru", .UI_Code = "ru"};
    case QLocale::Portuguese: return {.NativeCode = "pt", .UI_Code = "pt"};
    case QLocale::Spanish: return {.NativeCode = "es", .UI_Code = "es"};
    // A French device, say, gets an English interface, and its native language is left for the
    // learner to select.
    default: return {.NativeCode = NeedSelect, .UI_Code = "en"};
    }
}

bool Localization::IsLocalExists(const QString& loc)
{
    return parseShortLang(loc).has_value();
}

QLocale Localization::GetDateTimeFormat()
{
    return QLocale(toText(GetLang()));
}

std::vector<QString> Localization::allPosibleDeviceLanguageCodes()
{
    return {"ru", "fr", "da", "it", "es", "sv", "zh", "ja", "de", "no", "en"};
}

void Localization::RefreshActiveTextsLocalization()
{
    StorageHooks::refreshTexts();
}

bool Localization::isReady()
{
    // The connection object exists from construction on, but is open only after Init.
    return Instance() && Instance()->conn->isOpen();
}

QString Localization::DatabasePath()
{
    const QString path = DatabaseFiles::path(DatabaseFiles::StringsFile, PathType::Root);
    // Read before the renewal, since a fresh copy overwrites it below and the log is to name the
    // old one.
    const QString copied = sw().getLocalVersion();
    Log::info("Localization load db, old version = {0} new version = {1}", copied, Application::version());

    const DatabaseFiles::Renewal renewal =
        DatabaseFiles::renew(DatabaseFiles::StringsFile, {LocalizedString::table().name()});
    if (renewal.outdated)
        Log::info("Localization remove old db, old version = {0} new version = {1}", copied, Application::version());
    // Recorded only for a fresh copy; otherwise the setting would name a version that the file in
    // use did not come with.
    if (renewal.copied)
        sw().setLocalVersion(Application::version());
    // This may be the shipped file itself, which is why Init opens it read-only.
    return renewal.path;
}

QString Localization::lookUp(const QString& key, ShortLang language) const
{
    return lookUpIn(*conn, key, language);
}
