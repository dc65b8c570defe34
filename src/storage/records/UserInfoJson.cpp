/*
 * Converts a player's profile from and to JSON. Reading starts from a default profile and passes
 * each field through one helper with a list of accepted keys and a converter, so absent keys leave
 * defaults and a converter's exception ends the whole read. Writing uses one fixed key per value,
 * chosen from those that reading accepts.
 */
#include "app/base/Utils.h"
#include "storage/StorageHooks.h"
#include "storage/records/JsonValue.h"
#include "storage/records/UserInfo.h"

#include <nlohmann/json.hpp>

namespace {

using Dictionary = nlohmann::ordered_json;

// What a JSON null does: `Convert` hands it to the converter like any other value, `Skip` leaves
// the field as it was.
enum class Null { Convert, Skip };

/// Reads one field from each of its keys that is present, so that a later key overwrites an earlier one.
template <class Field, class Convert>
void read(const Dictionary& dictionary, std::initializer_list<std::string> keys, Field& field, Convert convert,
          Null null = Null::Convert)
{
    for (const std::string& key : keys) {
        const Dictionary* value = JsonValue::find(dictionary, key);
        if (value && !(value->is_null() && null == Null::Skip))
            field = static_cast<Field>(convert(*value));
    }
}

QString toRankId(const Dictionary& value)
{
    return UserInfo::rankIdOf(JsonValue::textForm(value));
}

qint64 toExamCount(const Dictionary& value)
{
    // Text holds the count in scrambled form and must be decoded first; a plain number is taken
    // directly.
    if (value.is_string())
        return StorageHooks::decodeScrambledNumber(JsonValue::toString(value)).value();
    return JsonValue::toInt(value);
}

DateTime unixEpoch()
{
    return Utils::ConvertFromUnixTimestamp(0);
}

DateTime fromMilliseconds(const Dictionary& value)
{
    constexpr qint64 EndOfYear9999 = 253'402'300'799'999;
    const qint64 milliseconds = JsonValue::toInt64(value);
    // Checked before the multiplication below, so a huge number is refused instead of overflowing
    // it. 0 gives the epoch itself, -1 throws.
    if (milliseconds < 0 || milliseconds > EndOfYear9999)
        throw std::out_of_range("lastUpTime lies outside the calendar");
    return DateTime::fromTicks(unixEpoch().ticks() + milliseconds * TimeSpan::ticksPerMillisecond);
}

DateTime fromDateText(const Dictionary& value)
{
    if (const std::optional<DateTime> time = DateTime::parse(JsonValue::toString(value), "yyyy-M-d HH:mm:ss"))
        return *time;
    throw std::invalid_argument("last_up_time is not a date and time");
}

/// The key under which a course's rating list carries the duel score.
std::string scoreKeyOf(int course)
{
    // Courses 0 and 1 share the key without a number; course 3 gives "raiting3".
    return course < 2 ? "raiting" : "raiting" + std::to_string(course);
}

} // namespace

UserInfo UserInfo::fromDict(const Dictionary& dictionary)
{
    using namespace JsonValue;

    UserInfo user;
    read(dictionary, {"learned_words"}, user.learned_words, toInt);
    read(dictionary, {"id", "serverId"}, user.serverId, toInt);
    read(dictionary, {"playerName", "player_name"}, user.playerName, toString);
    // Must be read before the duel score, whose last key is built from the course.
    read(dictionary, {"Course"}, user.course, toInt);
    read(dictionary, {"level"}, user.level, toInt);
    read(dictionary, {"userAvatar", "user_avatar"}, user.userAvatar, textForm, Null::Skip);
    read(dictionary, {"halo_id", "OreolId"}, user.OreolId, parseInt, Null::Skip);
    read(dictionary, {"RankId"}, user.RankId, toRankId, Null::Skip);
    read(dictionary, {"examCount"}, user.examCount, toExamCount);
    read(dictionary, {"rating_pvp_type", "raitingPvpType"}, user.raitingPvpType, toInt);
    // The course's own key comes last and wins: with course 3, "raiting3" replaces a value found
    // under "score".
    read(dictionary, {"raitingOnlinePvp", "score", scoreKeyOf(user.course)}, user.raitingOnlinePvp, toInt);
    read(dictionary, {"rating", "raitingOnlinePvpPos"}, user.raitingOnlinePvpPos, toInt);
    // "rating" feeds both positions. Given "rating" 5 and "raitingOnlinePvpPos" 2, the online
    // position is 2 and the offline one 5.
    read(dictionary, {"raitingOfflinePos", "raitingPos", "rating"}, user.raitingOfflinePos, toInt);
    read(dictionary, {"pvpRightAnswersCount"}, user.pvpRightAnswersCount, parseInt, Null::Skip);
    // Read apart from the key above because a null here goes to the converter instead of being
    // skipped.
    read(dictionary, {"pvp_right_answers_count"}, user.pvpRightAnswersCount, parseInt);
    read(dictionary, {"lastUpTime"}, user.lastUpTime, fromMilliseconds);
    // The same moment as text instead of milliseconds; when both keys are present, this one wins.
    read(dictionary, {"last_up_time"}, user.lastUpTime, fromDateText);
    return user;
}

Dictionary UserInfo::toDict() const
{
    // Times before 1970 are written as 0, since reading refuses negative values. The division
    // below drops fractions of a millisecond.
    const qint64 ticksSinceEpoch = std::max<qint64>((lastUpTime - unixEpoch()).ticks, 0);
    return {
        {"serverId", serverId},
        {"Course", course},
        {"userAvatar", userAvatar.toStdString()},
        {"RankId", RankId.toStdString()},
        {"OreolId", OreolId},
        {"playerName", playerName.toStdString()},
        {"examCount", examCount},
        {"level", level},
        {"raitingPvpType", static_cast<int>(raitingPvpType)},
        {"raitingOnlinePvp", raitingOnlinePvp},
        {"raitingOnlinePvpPos", raitingOnlinePvpPos},
        {"raitingOfflinePos", raitingOfflinePos},
        {"lastUpTime", ticksSinceEpoch / TimeSpan::ticksPerMillisecond},
        {"pvpRightAnswersCount", pvpRightAnswersCount},
    };
}
