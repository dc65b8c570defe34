#pragma once

#include "engine/scene/Shared.h"
#include "storage/records/Level.h"

#include <memory>
#include <optional>
#include <vector>

namespace orm {
class Connection;
}

/// The map database: one row of configuration for every lesson.
class MapConfig : public Shared<MapConfig> {
public:
    /// Opens the writable copy, which is renewed first if need be.
    MapConfig();
    ~MapConfig();

    /// Does nothing: start-up calls it to have the file opened behind the splash.
    void StartUnit() const {}

    std::optional<Level> getLevel(int stage_number) const;
    /// The course's lessons, ascending.
    std::vector<Level> getLevelForCourse(int course) const;
    int levelsCount() const;
    /// The lesson that awards the learner's next rank; the last lesson but one when they hold the highest.
    int getNextLevelWithRank() const;

private:
    static QString DatabasePath();

    std::unique_ptr<orm::Connection> conn;
};
