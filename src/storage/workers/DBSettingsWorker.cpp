/*
 * Stores settings as rows of SettingsValues, found by key, with a separate value column for each
 * kind of value. The typed getters go through readable, which returns a value only when the column
 * holds something fit for the type and otherwise lets the default stand; the setters replace the
 * whole row or delete it. The named settings are built on these accessors with fixed keys or keys
 * made from an id. On top of that, switchServerUser keeps a user id and a login method per server,
 * and moveServerUsersFromPreferences brings such entries over from Preferences.
 */
#include "storage/workers/DBSettingsWorker.h"

#include "app/base/AppConfig.h"
#include "app/base/CommandDispatcher.h"
#include "app/base/Utils.h"
#include "engine/core/Log.h"
#include "engine/scene/Preferences.h"
#include "storage/orm/Connection.h"
#include "storage/records/SettingsValue.h"
#include "storage/records/UserInfo.h"

#include <algorithm>
#include <limits>

namespace {

// These texts are the keys of saved rows, so a changed text would make the stored value read as
// missing.
constexpr auto LastPlayedLessonKey = "LastPlayedLesson";
constexpr auto LaterPlayedLessonKey = "LaterPlayedLesson";
constexpr auto PvPVinsKey = "PvPVins";
constexpr auto RaitingPvpTypeKey = "raitingPvpType";
constexpr auto RankIdKey = "RankId";
constexpr auto LoginMethodKey = "LoginMethod";
constexpr auto InterfaceLanguageKey = "langIdUI";
constexpr auto CategoryKey = "CurrentWordsCategory";
constexpr auto ServerUserIssuerKey = "ServerUserIssuer";
constexpr auto ServerUserPrefix = "ServerUserAt ";
constexpr auto LoginMethodPrefix = "LoginMethodAt ";
constexpr auto SessionNumberKey = "SessionNumber";
constexpr auto FirstStartTimeKey = "FirstStartTime";

// Each statement finds the key's row only when its value column holds what the accessor can read. Any other value (a
// text where a number belongs, a number beyond the type, no value at all) cannot have been written by the app, and the
// key then reads as its default, as if it were missing.
constexpr auto ReadableInt = "SELECT intValue FROM SettingsValues WHERE key=? AND typeof(intValue)='integer' "
                             "AND intValue BETWEEN -2147483648 AND 2147483647";
// No range is needed here, because the value is read as 64 bits and only compared with 0. Cut to
// 32 bits, 4294967296 would turn into 0 and read as false.
constexpr auto ReadableBool = "SELECT intValue FROM SettingsValues WHERE key=? AND typeof(intValue)='integer'";
constexpr auto ReadableStr =
    "SELECT strValue FROM SettingsValues WHERE key=? AND typeof(strValue) IN ('text', 'integer', 'real')";
constexpr auto ReadableDT =
    "SELECT dtValue FROM SettingsValues WHERE key=? AND typeof(dtValue)='integer' AND dtValue BETWEEN 0 AND ?";
// A whole number is a valid float too, and the bound keeps out magnitudes a float cannot hold,
// such as 1e39.
constexpr auto ReadableFloat = "SELECT floatValue FROM SettingsValues WHERE key=? "
                               "AND typeof(floatValue) IN ('real', 'integer') AND abs(floatValue) <= ?";

template <class T, class... Bounds>
std::optional<T> readable(orm::Connection& conn, std::string_view sql, const QString& key, const Bounds&... bounds)
{
    std::optional<T> value = conn.first<T>(sql, key, bounds...);
    // The second query runs only when the first found nothing. It tells a missing key, which is
    // normal, from a row whose column cannot be read, which is logged; an example is a key last
    // saved as text and now read as a number.
    if (!value && conn.scalar<bool>("SELECT 1 FROM SettingsValues WHERE key=?", key))
        Log::error("DBSettingsWorker | {0} | the stored value cannot be read and the default stands for it", key);
    return value;
}

/// Counters stop at the ends of their type.
int sumWithin(int value, int added)
{
    // The addition is done in 64 bits, as 2147483647 + 1 would overflow an int; the result is then
    // held at 2147483647.
    return int(
        std::clamp<qint64>(qint64(value) + added, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Getter and setter both build the key here, so they meet on the same row; attack 7 gives
// BotAlreadyAttacked7.
QString botAttackedKey(int attackId)
{
    return "BotAlreadyAttacked" + QString::number(attackId);
}

QString botAttackTimeKey(int attackId)
{
    return "BotAttackTime_" + QString::number(attackId);
}

QString botAnswerTimeKey(const QString& challengeId)
{
    return "BotAnswerTime_" + challengeId;
}

} // namespace

int DBSettingsWorker::getIntValue(const QString& key, int def) const
{
    return readable<int>(conn, ReadableInt, key).value_or(def);
}

void DBSettingsWorker::setIntValue(const QString& key, int value)
{
    // Zero is kept as the absence of a row, so a later read returns the caller's default: after
    // saving 0, getIntValue(key, 1) gives 1. setIntValueNew stores the 0 itself.
    if (value == 0)
        removeKey(key);
    else
        setIntValueNew(key, value);
}

void DBSettingsWorker::setIntValueNew(const QString& key, int value)
{
    // REPLACE drops the old row of the key first, so a value saved before in another column does
    // not survive.
    conn.execute("REPLACE INTO SettingsValues (key, intValue) VALUES (?, ?)", key, value);
}

bool DBSettingsWorker::getBoolValue(const QString& key, bool def) const
{
    const std::optional<qint64> value = readable<qint64>(conn, ReadableBool, key);
    return value ? *value != 0 : def;
}

void DBSettingsWorker::setBoolValue(const QString& key, bool value)
{
    // A false has to be stored as a real 0; with setIntValue the row would vanish and a default of
    // true would come back.
    setIntValueNew(key, value);
}

QString DBSettingsWorker::getStrValue(const QString& key, const QString& def) const
{
    return readable<QString>(conn, ReadableStr, key).value_or(def);
}

void DBSettingsWorker::setStrValue(const QString& key, const QString& value)
{
    // Null removes the key, while an empty text that is not null is stored and makes hasKey true.
    if (key.isNull() || value.isNull())
        removeKey(key);
    else
        conn.execute("REPLACE INTO SettingsValues (key, strValue) VALUES (?, ?)", key, value);
}

DateTime DBSettingsWorker::getDTValue(const QString& key) const
{
    static const qint64 lastTick = DateTime::fromTicks(std::numeric_limits<qint64>::max()).ticks();
    return readable<DateTime>(conn, ReadableDT, key, lastTick).value_or(DateTime());
}

void DBSettingsWorker::setDTValue(const QString& key, DateTime value)
{
    conn.execute("REPLACE INTO SettingsValues (key, dtValue) VALUES (?, ?)", key, value);
}

float DBSettingsWorker::getFloatValue(const QString& key, float def) const
{
    return readable<float>(conn, ReadableFloat, key, double(std::numeric_limits<float>::max())).value_or(def);
}

void DBSettingsWorker::setFloatValue(const QString& key, float value)
{
    if (value == 0)
        removeKey(key);
    else
        conn.execute("REPLACE INTO SettingsValues (key, floatValue) VALUES (?, ?)", key, value);
}

void DBSettingsWorker::removeKey(const QString& key)
{
    conn.execute("DELETE FROM SettingsValues WHERE key=?", key);
}

bool DBSettingsWorker::hasKey(const QString& key) const
{
    return conn.scalar<bool>("SELECT 1 FROM SettingsValues WHERE key=?", key);
}

bool DBSettingsWorker::isFirstStart() const
{
    return !hasKey(SessionNumberKey) && !hasKey(FirstStartTimeKey);
}

void DBSettingsWorker::addSessionNumber(int sessions)
{
    setSessionNumber(sumWithin(getSessionNumber(), sessions));
}

void DBSettingsWorker::addLevel(int levels)
{
    setLevel(sumWithin(getLevel(), levels));
}

int DBSettingsWorker::getLastPlayedLesson() const
{
    return getIntValue(LastPlayedLessonKey, 1);
}

void DBSettingsWorker::setLastPlayedLesson(int lesson)
{
    // The later played lesson follows every call, while the last played one only rises: after
    // lesson 10, playing 4 sets the former to 4 and leaves the latter at 10.
    setLaterPlayedLesson(lesson);
    if (getLastPlayedLesson() < lesson)
        setIntValue(LastPlayedLessonKey, lesson);
}

int DBSettingsWorker::getLaterPlayedLesson() const
{
    return getIntValue(LaterPlayedLessonKey, getLastPlayedLesson());
}

void DBSettingsWorker::setLaterPlayedLesson(int lesson)
{
    setIntValue(LaterPlayedLessonKey, lesson);
}

int DBSettingsWorker::getPvPVins() const
{
    return getIntValue(PvPVinsKey, 0);
}

void DBSettingsWorker::addPvPVins(int wins)
{
    setPvPVins(sumWithin(getPvPVins(), wins));
}

void DBSettingsWorker::setPvPVins(int wins)
{
    // A total below zero is held at 0: adding -5 to 3 wins arrives here as -2.
    setIntValue(PvPVinsKey, std::clamp(wins, 0, Quorvin::AppConfig::MagicNumber6));
}

GameType DBSettingsWorker::getRaitingPvpType() const
{
    return static_cast<GameType>(getIntValue(RaitingPvpTypeKey, 0));
}

void DBSettingsWorker::setRaitingPvpType(GameType type)
{
    // The type is saved as its number, so renumbering GameType would change the meaning of saved
    // rows.
    setIntValue(RaitingPvpTypeKey, static_cast<int>(type));
}

QString DBSettingsWorker::getRankId() const
{
    return getStrValue(RankIdKey, "");
}

void DBSettingsWorker::setRankId(const QString& rankId)
{
    setStrValue(RankIdKey, UserInfo::rankIdOf(rankId));
}

bool DBSettingsWorker::getBotAlreadyAttacked(int attackId) const
{
    return getBoolValue(botAttackedKey(attackId), false);
}

void DBSettingsWorker::setBotAlreadyAttacked(int attackId, bool attacked)
{
    setBoolValue(botAttackedKey(attackId), attacked);
}

DateTime DBSettingsWorker::getBotAttackTime(int attackId) const
{
    return getDTValue(botAttackTimeKey(attackId));
}

void DBSettingsWorker::setBotAttackTime(int attackId, DateTime time)
{
    setDTValue(botAttackTimeKey(attackId), time);
}

DateTime DBSettingsWorker::getBotAnswerTime(const QString& challengeId) const
{
    return getDTValue(botAnswerTimeKey(challengeId));
}

void DBSettingsWorker::setBotAnswerTime(const QString& challengeId, DateTime time)
{
    setDTValue(botAnswerTimeKey(challengeId), time);
}

void DBSettingsWorker::removeBotAnswerTime(const QString& challengeId)
{
    removeKey(botAnswerTimeKey(challengeId));
}

Quorvin::LoginMethod DBSettingsWorker::getLoginMethod() const
{
    return Quorvin::parseLoginMethod(getStrValue(LoginMethodKey, ""));
}

void DBSettingsWorker::setLoginMethod(Quorvin::LoginMethod loginMethod)
{
    setStrValue(LoginMethodKey, toText(loginMethod));
}

QString DBSettingsWorker::getServerUserIssuer() const
{
    return getStrValue(ServerUserIssuerKey, "");
}

void DBSettingsWorker::setServerUserIssuer(const QString& server)
{
    setStrValue(ServerUserIssuerKey, server);
}

bool DBSettingsWorker::hasServerUserIssuer() const
{
    return hasKey(ServerUserIssuerKey);
}

void DBSettingsWorker::switchServerUser(const QString& server)
{
    // A stop half-way would file the next server's user under the previous one.
    conn.transaction([&] {
        // Progress that names no issuer has no server to file its user under.
        if (const QString issuer = getServerUserIssuer(); !issuer.isEmpty()) {
            // The current user is filed before the new one is loaded, because the loading
            // overwrites it. Going from server alpha with user 12 to server beta saves 12 under
            // alpha, then reads beta's id, or 0 if there is none.
            setIntValue(ServerUserPrefix + issuer, getServerId());
            setStrValue(LoginMethodPrefix + issuer, toText(getLoginMethod()));
        }
        setServerUserId(getIntValue(ServerUserPrefix + server, 0));
        setLoginMethod(Quorvin::parseLoginMethod(getStrValue(LoginMethodPrefix + server, "")));
        setServerUserIssuer(server);
    });
}

// In the query substr counts characters and qstrlen counts bytes, which agree because the prefixes
// are plain ASCII. The current LoginMethod row is not included, as its key lacks the rest of the
// prefix.
std::vector<SettingsValue> DBSettingsWorker::getServerUsers() const
{
    // A server's name may hold the wildcards of LIKE, so the prefixes are compared as they are.
    return conn.query<SettingsValue>("SELECT * FROM SettingsValues WHERE key=? OR substr(key, 1, ?)=? OR "
                                     "substr(key, 1, ?)=? ORDER BY key",
                                     QString(ServerUserIssuerKey), int(qstrlen(ServerUserPrefix)),
                                     QString(ServerUserPrefix), int(qstrlen(LoginMethodPrefix)),
                                     QString(LoginMethodPrefix));
}

void DBSettingsWorker::replaceServerUsers(const std::vector<SettingsValue>& rows)
{
    conn.transaction([&] {
        // Servers absent from the given rows are removed, so an empty list clears them all; the
        // transaction brings the old rows back if the insert fails.
        for (const SettingsValue& row : getServerUsers())
            removeKey(row.key);
        conn.insertAll(rows, orm::OnConflict::Replace);
    });
}

void DBSettingsWorker::moveServerUsersFromPreferences()
{
    QStringList keys;
    for (const QString& key : Preferences::keys()) {
        if (key == ServerUserIssuerKey || key.startsWith(ServerUserPrefix) || key.startsWith(LoginMethodPrefix))
            keys << key;
    }
    if (keys.isEmpty())
        return;
    // Entries already in the database win: once an issuer is stored there, nothing is copied and
    // the old keys are only deleted.
    if (getServerUserIssuer().isEmpty()) {
        conn.transaction([&] {
            for (const QString& key : keys) {
                if (key.startsWith(ServerUserPrefix))
                    setIntValue(key, Preferences::getInt(key));
                else if (key.startsWith(LoginMethodPrefix))
                    setStrValue(key, Preferences::getString(key));
            }
            setServerUserIssuer(Preferences::getString(ServerUserIssuerKey));
        });
    }
    // Deleting comes after the transaction, so a stop in between does not lose the entries, and
    // the next run finds the leftover keys again.
    for (const QString& key : keys)
        Preferences::deleteKey(key);
    Preferences::save();
}

QString DBSettingsWorker::UI_Lang() const
{
    // Early versions of the app stored these two codes.
    const QString code = getStrValue(InterfaceLanguageKey, "en");
    // The stored code is translated on each read and is not rewritten.
    if (code == u"en1")
        return "en";
    return code == u"ru_1" ? "ru" : code;
}

void DBSettingsWorker::setUI_Lang(const QString& code)
{
    setStrValue(InterfaceLanguageKey, code);
}

QString DBSettingsWorker::getCurrentWordsCategory() const
{
    return getStrValue(CategoryKey, "");
}

void DBSettingsWorker::setCurrentWordsCategory(const QString& category)
{
    setStrValue(CategoryKey, category);
    // Sent after the store, so that a listener that asks for the category gets the new one.
    CommandDispatcher::SendEvent(CATEGORY_CHANGED);
}

void DBSettingsWorker::setFirstStartTime()
{
    setFirstStartTime(Utils::localTime());
}

int DBSettingsWorker::getDayOfLearning() const
{
    // Measures the time elapsed since the first start, so the count begins at 0.
    return (Utils::localTime() - getFirstStartTime()).days();
}

void DBSettingsWorker::setDatesForLevelUpdate()
{
    setSubscrLevelUpdate(Utils::localTime());
}
