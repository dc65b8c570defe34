/*
 * Answers questions about lessons from one read-only connection, which the constructor opens on
 * the path that DatabasePath() returns. The file is therefore renewed before it is opened, and the
 * queries only ever see the renewed one.
 */
#include "storage/content/MapConfig.h"

#include "app/base/Utils.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "storage/DBBehaviour.h"
#include "storage/DatabaseFiles.h"
#include "storage/orm/Connection.h"

MapConfig::MapConfig() : conn(std::make_unique<orm::Connection>(DatabasePath(), orm::OpenMode::ReadOnly)) {}

MapConfig::~MapConfig() = default;

std::optional<Level> MapConfig::getLevel(int stage_number) const
{
    return conn->first<Level>("SELECT * FROM LevelEngTable WHERE stage_number=?", stage_number);
}

std::vector<Level> MapConfig::getLevelForCourse(int course) const
{
    std::vector<Level> levels =
        conn->query<Level>("SELECT * FROM LevelEngTable WHERE stage_number BETWEEN ? AND ? ORDER BY stage_number",
                           Level::firstLessonOfCourse(course), Level::lastLessonOfCourse(course));
    Log::info("getLevelForCourse {0}", levels.size());
    return levels;
}

int MapConfig::levelsCount() const
{
    return conn->scalar<int>("SELECT COUNT(*) FROM LevelEngTable");
}

int MapConfig::getNextLevelWithRank() const
{
    const QString rank = sw().getRankId();
    // Without a rank, or with one that no lesson awards, the search starts after lesson 1. If the
    // learner's rank is the bonus of lesson 20, only lessons from 21 on are considered.
    const int reached =
        rank.isEmpty()
            ? 1
            : conn->first<int>("SELECT stage_number FROM LevelEngTable WHERE level_bonus=?", rank).value_or(1);
    // No further bonus leaves the fallback: with 180 rows it is 179.
    return conn->first<int>("SELECT stage_number FROM LevelEngTable WHERE level_bonus<>'' AND stage_number>?", reached)
        .value_or(levelsCount() - 1);
}

QString MapConfig::DatabasePath()
{
    const DatabaseFiles::Renewal renewal = DatabaseFiles::renew(DatabaseFiles::MapFile, {Level::table().name()});
    // The stored version changes only with a new copy, so it names the app version that made it.
    if (renewal.copied)
        sw().setMapVersion(Application::version());
    return renewal.path;
}
