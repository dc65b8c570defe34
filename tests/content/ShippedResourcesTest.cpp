/*
 * Checks the files the app ships with against each other and against the code's limits: the rise
 * of prices and levels in the configuration, the sprite names stored in the databases, and the
 * sounds that the tutorial texts call for. Configuration and sprite lists are read as resources,
 * databases and sounds from the shipped folder.
 */
#include "app/base/AppConfig.h"
#include "app/base/ConfigManager.h"
#include "content/builder/CourseShape.h"
#include "storage/orm/Connection.h"
#include "support/SceneTest.h"

#include <QFile>
#include <QtEndian>

#include <nlohmann/json.hpp>

namespace {

using ShippedResources = SceneTest;

std::vector<QString> shippedValues(const QString& file, const char* sql)
{
    return orm::Connection(Application::shippedFolder() + '/' + file, orm::OpenMode::ReadOnly).query<QString>(sql);
}

TEST_F(ShippedResources, EveryHaloAndLevelCanBeReachedAndHarderCellsPayMore)
{
    ConfigManager& config = ConfigManager::instance();
    config.loadConstants(Application::readResource("Configs/constant_config.json"));
    config.loadUserLevels(Application::readResource("Configs/user_config.json"));

    constexpr int Steps = Quorvin::AppConfig::MagicNumber6;
    for (int n = 2; n <= Steps; ++n) {
        EXPECT_GT(ConfigManager::getOreolVins(n), ConfigManager::getOreolVins(n - 1));
        EXPECT_GT(ConfigManager::getPVPCellsPrice(n), ConfigManager::getPVPCellsPrice(n - 1));
    }
    // Each step needs more than the one before, so the last is the largest and this bounds them
    // all.
    EXPECT_LE(ConfigManager::getOreolVins(Steps), 6) << "the win counter stops at six";

    const int topLevel = config.getUserLevelsCount();
    for (int level = 2; level <= topLevel; ++level)
        EXPECT_GT(ConfigManager::getExperienseForLevel(level), ConfigManager::getExperienseForLevel(level - 1));
    // The top level asks for as much experience as there are words: 6 courses of 500, so 3000.
    EXPECT_EQ(ConfigManager::getExperienseForLevel(topLevel), content::CourseCount * content::WordsPerCourse);
}

TEST_F(ShippedResources, EverySpriteThatTheDataNamesExists)
{
    const struct {
        const char* file;
        const char* sql;
        const char* sprites;
    } cases[] = {
        {"Questions.db3", "SELECT DISTINCT avatar FROM DialogsTable", "Textures/dialogs.json"},
        {"map_config.db3", "SELECT level_bonus FROM LevelEngTable WHERE level_bonus<>''", "Textures/ranks.json"},
        {"questionsDB.db3", "SELECT userAvatar FROM Favorites", "Textures/bot.json"},
    };
    for (const auto& [file, sql, sprites] : cases) {
        // Only the outermost keys of the sprite file count as names; a file that is not valid JSON
        // throws here.
        const auto defined = nlohmann::json::parse(Application::readResource(sprites).toStdString());
        for (const QString& name : shippedValues(file, sql))
            EXPECT_TRUE(defined.contains(name.toStdString())) << name.toStdString();
    }
}

TEST_F(ShippedResources, SoundsAreSixteenBitMonoAndEveryTutorialTextHasItsClips)
{
    QStringList sounds{"click", "win", "lose", "tutorial/18"};
    for (const QString& key : shippedValues(
             "Lines.db3", "SELECT str_key FROM LocalaizedStringTable WHERE str_key GLOB 'str_new_tutorial_text_*'")) {
        // A key ending in _7 gives "07", so with pt the clip is "tutorial/pt/07".
        for (const QString language : {"en", "ru", "es", "pt"})
            sounds << "tutorial/" + language + '/' + key.section('_', -1).rightJustified(2, '0');
    }
    // Had the query found no key, the loop below would pass on the fixed sounds alone.
    ASSERT_TRUE(sounds.contains("tutorial/pt/07"));

    // Byte offsets in the plain 44-byte WAV header, whose numbers are little-endian.
    constexpr int ChannelsAt = 22, BitsAt = 34, DataSizeAt = 40, HeaderSize = 44;
    for (const QString& sound : sounds) {
        SCOPED_TRACE(sound.toStdString());
        QFile file(Application::shippedFolder() + "/sounds/" + sound + ".wav");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_GT(file.size(), HeaderSize);
        const QByteArray header = file.read(HeaderSize);
        EXPECT_EQ(qFromLittleEndian<quint16>(header.data() + ChannelsAt), 1);
        EXPECT_EQ(qFromLittleEndian<quint16>(header.data() + BitsAt), 16);
        // The samples must fill the rest of the file: one of 1044 bytes has to state 1000, and a
        // further chunk after them would fail.
        EXPECT_EQ(qFromLittleEndian<quint32>(header.data() + DataSizeAt), file.size() - HeaderSize);
    }
}

} // namespace
