/*
 * Loads two JSON resources into maps and answers lookups from them, with a built-in default for a
 * name that is absent. `StartUnit` fills the constants first and the level table a frame later.
 * The getters read the shared instance, so until then they yield their defaults.
 */
#include "app/base/ConfigManager.h"

#include "app/base/AppConfig.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace {

constexpr int unreachableExperience = 100500;

QJsonValue section(const QByteArray& json, const QString& name, QJsonValue::Type type)
{
    // Unparsable JSON gives an empty object and a missing name an undefined value, so both fail
    // the same type test as a member of the wrong kind.
    const QJsonValue value = QJsonDocument::fromJson(json).object().value(name);
    if (value.type() != type)
        throw Error("The configuration has no \"" + name + '"');
    return value;
}

int integer(const QJsonObject& object, const QString& name)
{
    const QJsonValue value = object.value(name);
    // JSON numbers are doubles: 35.0 passes, while 35.5 equals no integer and throws.
    if (!value.isDouble() || value.toDouble() != double(value.toInteger()))
        throw Error("The configuration's \"" + name + "\" is not an integer");
    return int(value.toInteger());
}

} // namespace

Routine ConfigManager::StartUnit()
{
    Log::info(" ConfigManager::StartUnit");
    loadConstants(Application::readResource("Configs/constant_config.json"));
    co_await nextFrame();
    loadUserLevels(Application::readResource("Configs/user_config.json"));
    co_await nextFrame();
}

void ConfigManager::loadConstants(const QByteArray& json)
{
    // Cleared first, so a name that the new JSON leaves out returns to its default.
    constants.clear();
    const QJsonObject members = section(json, "constants", QJsonValue::Object).toObject();
    for (const QString& name : members.keys())
        constants[name] = integer(members, name);
}

void ConfigManager::loadUserLevels(const QByteArray& json)
{
    userLevel.clear();
    for (const auto& element : section(json, "userLevel", QJsonValue::Array).toArray()) {
        const UserLevel row{integer(element.toObject(), "level"), integer(element.toObject(), "experiense")};
        // `emplace` refuses a key that is already there, which is how a repeated level is noticed.
        if (!userLevel.emplace(row.level, row).second)
            throw Error(formatText("The configuration lists level {0} twice", row.level));
    }
}

int ConfigManager::getPvpWinInTowerScore()
{
    return constant("pvp_win_in_tower_score", 100);
}

int ConfigManager::getBotAttackDelay(int attack)
{
    constexpr int minutesPerDay = 1440;
    // Without a configured value, attack 2 comes after 2 * 1440 + 60 = 2940 minutes, which is two
    // days and an hour.
    return constant("bot_attack_delay_" + toText(attack), attack * minutesPerDay + 60);
}

int ConfigManager::getBotTutorialAnswerDelay()
{
    return constant("bot_tutorial_answer_delay_s", 30);
}

int ConfigManager::getBotAnswerDelay()
{
    return constant("bot_answer_delay", 120);
}

int ConfigManager::getPVPMainCellQuestions()
{
    return constant("main_cell_questions", Quorvin::AppConfig::MagicNumber6);
}

int ConfigManager::getPVPAnswerTime()
{
    return constant("pvp_answer_time", 30);
}

int ConfigManager::getPVPAnswerTimeVariants()
{
    return constant("pvp_answer_time_variants", 15);
}

int ConfigManager::getPVPTurnsNumber()
{
    return constant("turns_pvp_number", 4);
}

int ConfigManager::getPVPCellsPrice(int difficulty)
{
    return constant("cells_price_" + toText(difficulty), 35);
}

int ConfigManager::getOreolVins(int halo)
{
    return constant(formatText("oreol_{0}_vins", halo), 999);
}

int ConfigManager::getStarCountForExam(int exams)
{
    constexpr std::array examsPerStar{1, 3, 10, 50, 100};
    // Counts the thresholds met: 12 exams reach 1, 3 and 10 and give three stars, while 0 exams
    // give none.
    return int(std::ranges::count_if(examsPerStar, [exams](int needed) { return exams >= needed; }));
}

Color ConfigManager::getOreolColor(int id)
{
    constexpr std::array halos{Color::rgb(134, 140, 191), Color::rgb(149, 203, 54),  Color::rgb(244, 180, 53),
                               Color::rgb(246, 222, 80),  Color::rgb(242, 134, 158), Color::rgb(128, 31, 134)};
    // Ids count from 1, so id 1 takes element 0. An id outside 1 to 6 gets a light grey.
    return id >= 1 && id <= int(halos.size()) ? halos[id - 1] : Color::rgb(204, 204, 204);
}

int ConfigManager::getLevelForExperiense(int exp)
{
    // Level 1 is the floor, even with an empty table. With levels 1 to 3 at 0, 100 and 250, an
    // experience of 120 gives level 2.
    int reached = 1;
    for (const auto& [level, row] : instance().userLevel) {
        if (row.experiense <= exp)
            reached = std::max(reached, level);
    }
    return reached;
}

int ConfigManager::getExperienseForLevel(int level)
{
    const auto& rows = instance().userLevel;
    const auto row = rows.find(level);
    return row != rows.end() ? row->second.experiense : unreachableExperience;
}

int ConfigManager::constant(const QString& name, int fallback)
{
    const auto& values = instance().constants;
    // Looked up with `find`, because `[]` would insert a 0 for a missing name and hide the default
    // from then on.
    const auto value = values.find(name);
    return value != values.end() ? value->second : fallback;
}
