#pragma once

#include "engine/core/DateTime.h"
#include "storage/records/GameType.h"
#include "storage/records/LoginMethod.h"
#include "storage/records/SettingsValue.h"
#include "storage/workers/DBWorker.h"

#include <QString>

#include <vector>

/// Declares the two accessors of a setting that has no rule beyond that of its type.
#define SETTING(Type, key, defaultValue, getter, setter)                                                               \
    Type getter() const                                                                                                \
    {                                                                                                                  \
        return read(key, Type(defaultValue));                                                                          \
    }                                                                                                                  \
    void setter(const Type& value)                                                                                     \
    {                                                                                                                  \
        write(key, value);                                                                                             \
    }

/// The typed key-value store: every setting, flag, counter and remembered time of the learner.
class DBSettingsWorker : public DBWorker {
public:
    static constexpr auto CATEGORY_CHANGED = "DB_SET_CATEGORY_CHANGED";

    using DBWorker::DBWorker;

    int getIntValue(const QString& key, int def) const;
    /// Storing 0 removes the key, which then reads as its default.
    void setIntValue(const QString& key, int value);
    /// Stores 0 like any other number.
    void setIntValueNew(const QString& key, int value);
    bool getBoolValue(const QString& key, bool def) const;
    void setBoolValue(const QString& key, bool value);
    QString getStrValue(const QString& key, const QString& def) const;
    /// Storing a null string removes the key; an empty one is kept.
    void setStrValue(const QString& key, const QString& value);
    DateTime getDTValue(const QString& key) const;
    void setDTValue(const QString& key, DateTime value);
    float getFloatValue(const QString& key, float def) const;
    /// Storing 0 removes the key.
    void setFloatValue(const QString& key, float value);
    void removeKey(const QString& key);
    /// Whether the key has a row, whatever that row holds.
    bool hasKey(const QString& key) const;

    // clang-format off
    SETTING(int, "ServerId", 0, ServerUserId, setServerUserId)
    SETTING(int, "VkUserId", 0, VkUserId, setVkUserId)
    SETTING(int, "pvpRightAnswersCount", 0, getPvpRightAnswersCoint, setPvpRightAnswersCoint)
    SETTING(int, "SessionNumber", 1, getSessionNumber, setSessionNumber)
    SETTING(int, "FirstOpenedLevel", 0, getFirstOpenedLevel, setFirstOpenedLevel)
    SETTING(int, "RatingCourse", 1, getRatingCourseNumber, setRatingCourseNumber)
    SETTING(int, "Course", 1, getCourseNumber, setCourseNumber)
    SETTING(int, "GameTime", 0, getGameTime, setGameTime)
    SETTING(int, "OfflineRaitingPos", 0, getOfflineRaitingPos, setOfflineRaitingPos)
    SETTING(int, "OnlineRaitingPos", 0, getOnlineRaitingPos, setOnlineRaitingPos)
    SETTING(int, "NextOreolId", 0, getNextOreolId, setNextOreolId)
    SETTING(int, "OreolId", 0, getOreolId, setOreolId)
    SETTING(int, "Level", 1, getLevel, setLevel)
    SETTING(int, "FirstSheduleLevel", 0, getSheduledFirstLevel, setSheduledFirstLevel)

    SETTING(bool, "ScrollViewBadgeTap", false, ScrollViewBadgeTap, setScrollViewBadgeTap)
    SETTING(bool, "userNameGenerated", false, isPlayerNameGenerated, setPlayerNameGenerated)
    SETTING(bool, "AutoSoundOn", true, getAutoSoundOn, setAutoSoundOn)
    SETTING(bool, "SoundOn", true, getSoundOn, setSoundOn)
    SETTING(bool, "NotifyOn", true, getNotifyOn, setNotifyOn)
    SETTING(bool, "NotifyWordsOn", true, getNotifyWordsOn, setNotifyWordsOn)
    SETTING(bool, "SecondExInterShown", false, SecondExInterShown, setSecondExInterShown)
    SETTING(bool, "RateMeClicked", false, getRateMeClicked, setRateMeClicked)
    SETTING(bool, "VersionIsOk", true, getVersionIsOk, setVersionIsOk)
    SETTING(bool, "MapFirstTimeShowed", false, isMapFirstTimeShowed, setMapFirstTimeShowed)
    SETTING(bool, "LessonFirstTimeShowed", false, isLessonFirstTimeShowed, setLessonFirstTimeShowed)
    SETTING(bool, "LessonFirstTimeFinish", false, isLessonFirstTimeFinish, setLessonFirstTimeFinish)
    SETTING(bool, "ChessTapFirstTime", false, isChessTapFirstTime, setChessTapFirstTime)
    SETTING(bool, "RatingTapFirstTime", false, isRatingTapFirstTime, setRatingTapFirstTime)
    SETTING(bool, "RatingStartFirstTime", false, isRatingStartFirstTime, setRatingStartFirstTime)
    SETTING(bool, "RatingFinishFirstTime", false, isRatingFinishFirstTime, setRatingFinishFirstTime)
    SETTING(bool, "LessonFirstTimeTap", false, isLessonFirstTimeTap, setLessonFirstTimeTap)
    SETTING(bool, "TranslateEditTapped", false, isTranslateEditTapped, setTranslateEditTapped)

    SETTING(QString, "GeoInfo", "", GeoInfo, setGeoInfo)
    SETTING(QString, "Email", "", Email, setEmail)
    SETTING(QString, "GoogleEmail", "", GoogleEmail, setGoogleEmail)
    SETTING(QString, "GoogleId", "", GoogleId, setGoogleId)
    SETTING(QString, "VkEmail", "", VkEmail, setVkEmail)
    SETTING(QString, "FacebookEmail", "", FacebookEmail, setFacebookEmail)
    SETTING(QString, "FacebookId", "", FacebookId, setFacebookId)
    SETTING(QString, "AppleEmail", "", AppleEmail, setAppleEmail)
    SETTING(QString, "AppleUserId", "", AppleUserId, setAppleUserId)
    SETTING(QString, "AB1Group", "", getAB1Group, setAB1Group)
    SETTING(QString, "AB1Name", "", getAB1Name, setAB1Name)
    SETTING(QString, "AB2Group", "", getAB2Group, setAB2Group)
    SETTING(QString, "AB2Name", "", getAB2Name, setAB2Name)
    SETTING(QString, "AB3Group", "", getAB3Group, setAB3Group)
    SETTING(QString, "AB3Name", "", getAB3Name, setAB3Name)
    SETTING(QString, "NativeLanguage", "needSelect", getNativeLanguage, setNativeLanguage)
    SETTING(QString, "userName", "", getPlayerName, setPlayerName)
    SETTING(QString, "useruserAvatarName", "", getPlayerAvatar, setPlayerAvatar)
    SETTING(QString, "PushToken", "", getPushToken, setPushToken)
    SETTING(QString, "LocalVersion", "", getLocalVersion, setLocalVersion)
    SETTING(QString, "MapVersion", "", getMapVersion, setMapVersion)
    SETTING(QString, "PushVersion", "", getPushVersion, setPushVersion)
    SETTING(QString, "MapType", "big_map", getMapType, setMapType)

    // Local times, except "LastStatWatchTime", which is a UTC date.
    SETTING(DateTime, "FirstStartTime", DateTime(), getFirstStartTime, setFirstStartTime)
    SETTING(DateTime, "AdPopupShowedDate", DateTime(), AdPopupShowedDate, setAdPopupShowedDate)
    SETTING(DateTime, "LastCloseTime", DateTime(), getLastCloseTime, setLastCloseTime)
    SETTING(DateTime, "LastStatWatchTime", DateTime(), getLastStatWatchTime, setLastStatWatchTime)
    SETTING(DateTime, "SubscrLevelUpdate", DateTime(), getSubscrLevelUpdate, setSubscrLevelUpdate)
    SETTING(DateTime, "LastIOSReviewShow", DateTime(), getLastIOSReviewShow, setLastIOSReviewShow)
    // clang-format on

    /// The game server's user id; 0 until the learner is registered.
    int getServerId() const { return ServerUserId(); }
    void addSessionNumber(int sessions);
    void addLevel(int levels);
    /// No session has begun in this data folder: the very first run, before its first activity start. Only rows that
    /// are missing tell so, never a damaged value.
    bool isFirstStart() const;

    /// The highest lesson played.
    int getLastPlayedLesson() const;
    /// Notes the lesson as the latest one played, and as the highest if it is.
    void setLastPlayedLesson(int lesson);
    /// The lesson played most recently.
    int getLaterPlayedLesson() const;
    void setLaterPlayedLesson(int lesson);

    /// Won duels, counted up to six.
    int getPvPVins() const;
    void setPvPVins(int wins);
    void addPvPVins(int wins);
    GameType getRaitingPvpType() const;
    void setRaitingPvpType(GameType type);
    QString getRankId() const;
    /// Takes a rank's id or its text key.
    void setRankId(const QString& rankId);

    bool getBotAlreadyAttacked(int attackId) const;
    void setBotAlreadyAttacked(int attackId, bool attacked);
    /// Local time.
    DateTime getBotAttackTime(int attackId) const;
    void setBotAttackTime(int attackId, DateTime time);
    /// UTC.
    DateTime getBotAnswerTime(const QString& challengeId) const;
    void setBotAnswerTime(const QString& challengeId, DateTime time);
    void removeBotAnswerTime(const QString& challengeId);

    Quorvin::LoginMethod getLoginMethod() const;
    void setLoginMethod(Quorvin::LoginMethod loginMethod);

    // A user id means something only to the server that issued it. These rows name that server, and keep the user
    // and the log-in that the device has at each server it used before. They describe the device rather than the
    // learner's progress, so a received save does not bring its own.
    QString getServerUserIssuer() const;
    void setServerUserIssuer(const QString& server);
    /// Whether a record of the issuer is there, readable or not.
    bool hasServerUserIssuer() const;
    /// Files the current user and log-in under the issuer's name, takes up those filed under `server`, and makes
    /// `server` the issuer, all at once.
    void switchServerUser(const QString& server);
    std::vector<SettingsValue> getServerUsers() const;
    /// Puts these rows in the place of those of `getServerUsers`.
    void replaceServerUsers(const std::vector<SettingsValue>& rows);
    /// Earlier versions kept the rows above in the preferences, which a damaged file loses. Moves any that are
    /// there into this store, unless it names an issuer already.
    void moveServerUsersFromPreferences();

    /// The interface language's code.
    QString UI_Lang() const;
    void setUI_Lang(const QString& code);
    QString NativeLang() const { return getNativeLanguage(); }

    QString getCurrentWordsCategory() const;
    /// Also sends `CATEGORY_CHANGED`.
    void setCurrentWordsCategory(const QString& category);

    /// Stores the local now.
    void setFirstStartTime();
    /// Whole days since the first start.
    int getDayOfLearning() const;
    /// Notes that the day plan was brought up to date just now.
    void setDatesForLevelUpdate();

    /// Notifications need no approval, whatever was stored.
    bool isNotifApruved() const { return true; }
    bool isNotifApruvedPopupShowed() const { return true; }
    void setNotifApruved(bool approved) { write("isNotifApruved", approved); }
    void setNotifApruvedPopupShowed(bool shown) { write("isNotifApruvedPopupShowed", shown); }

    // These are never read back: they tell support which app and device a save came from.
    void setAppVersion(const QString& version) { write("AppVersion", version); }
    void setOperatinSystem(const QString& system) { write("os", system); }
    void setDeviceModel(const QString& model) { write("deviceModel", model); }
    void setLastEvent(const QString& name) { write("LastEvent", name); }

private:
    int read(const QString& key, int def) const { return getIntValue(key, def); }
    bool read(const QString& key, bool def) const { return getBoolValue(key, def); }
    QString read(const QString& key, const QString& def) const { return getStrValue(key, def); }
    DateTime read(const QString& key, DateTime) const { return getDTValue(key); }

    void write(const QString& key, int value) { setIntValue(key, value); }
    void write(const QString& key, bool value) { setBoolValue(key, value); }
    void write(const QString& key, const QString& value) { setStrValue(key, value); }
    void write(const QString& key, DateTime value) { setDTValue(key, value); }
};

#undef SETTING
