#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Shared.h"

#include <QString>

#include <map>

/// One row of the level table.
struct UserLevel {
    int level = 0;
    /// The experience at which the level is reached.
    int experiense = 0;
};

/// The tuning constants and the level table. Every getter has a default for what the resources leave out.
class ConfigManager : public Shared<ConfigManager> {
public:
    /// Reads both resources, one a frame. A malformed one throws.
    Routine StartUnit();
    void loadConstants(const QByteArray& json);
    void loadUserLevels(const QByteArray& json);

    static int getPvpWinInTowerScore();
    /// Minutes from now to the bot's attack number `attack`.
    static int getBotAttackDelay(int attack);
    /// Seconds.
    static int getBotTutorialAnswerDelay();
    /// Minutes.
    static int getBotAnswerDelay();
    static int getPVPMainCellQuestions();
    /// Seconds for a question in a duel round.
    static int getPVPAnswerTime();
    static int getPVPAnswerTimeVariants();
    static int getPVPTurnsNumber();
    static int getPVPCellsPrice(int difficulty);
    /// Duel wins needed for a halo.
    static int getOreolVins(int halo);

    static int countAroundUsersInPVPRaiting() { return 5; }
    /// Seconds a letter above which an exam answer counts as slow.
    static double getMaxWordSpeedForExam() { return 1.0; }
    /// The hour of the day at which a completed lesson falls due.
    static int getRepeateTime() { return 15; }
    static int getStarCountForExam(int exams);
    static Color getOreolColor(int id);

    int getUserLevelsCount() const { return int(userLevel.size()); }
    static int getLevelForExperiense(int exp);
    /// Out of reach for a level beyond the table.
    static int getExperienseForLevel(int level);

private:
    static int constant(const QString& name, int fallback);

    std::map<QString, int> constants;
    std::map<int, UserLevel> userLevel;
};
