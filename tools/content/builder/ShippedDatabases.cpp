#include "content/builder/ShippedDatabases.h"

#include "content/builder/CourseShape.h"
#include "content/builder/Sources.h"
#include "storage/ProgressSchema.h"
#include "storage/records/LocalizedString.h"

#include <QCryptographicHash>
#include <QFile>

#include <cstring>
#include <filesystem>

namespace content {

namespace {

namespace fs = std::filesystem;

/// Whether the app tells a change of the file by its stamp: it renews its copy of a content file, and merges the new
/// rows of the progress file into the learner's.
enum class Stamp { None, OfContent };

/// A number that differs between two files of different content, for the app to tell an outdated copy by.
int stampOfContent(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    int stamp = 0;
    std::memcpy(&stamp, hash.constData(), sizeof stamp);
    // Zero is what a file without a stamp reads.
    return stamp == 0 ? 1 : stamp;
}

/// Builds the file aside, so that an interrupted build leaves nothing that looks up to date.
void writeDatabase(const fs::path& path, const std::function<void(orm::Connection&)>& fill, Stamp stamp = Stamp::None)
{
    const fs::path unfinished = fs::path(path) += ".tmp";
    fs::remove(unfinished);
    const QString unfinishedPath = QString::fromStdString(unfinished);
    {
        orm::Connection conn(unfinishedPath);
        ProgressSchema::useFastWrites(conn);
        conn.transaction([&] { fill(conn); });
    }
    if (stamp == Stamp::OfContent) {
        const int content = stampOfContent(unfinishedPath);
        orm::Connection(unfinishedPath).executeScript("PRAGMA user_version = " + std::to_string(content));
    }
    fs::rename(unfinished, path);
}

template <class Record>
void addTable(orm::Connection& conn, const std::vector<Record>& rows)
{
    conn.createTable<Record>();
    conn.insertAll(rows);
}

void fillWordsAndDialogs(orm::Connection& conn, const Sources& sources)
{
    addTable(conn, sources.words.all());
    addTable(conn, sources.dialogLines);
    conn.executeScript("CREATE UNIQUE INDEX question_id_idx ON QuestionEngTable (questionId);"
                       "CREATE INDEX question_lesson_idx ON QuestionEngTable (level_number);");
}

void fillStrings(orm::Connection& conn, const Strings& strings)
{
    conn.createTable<LocalizedString>();
    for (const auto& [key, texts] : strings.all()) {
        conn.insert(LocalizedString{.str_key = key,
                                    .loc_en = texts["en"],
                                    .loc_es = texts["es"],
                                    .loc_ru = texts["ru"],
                                    .loc_pt = texts["pt"]});
    }
}

/// The built-in opponent, shown as a player who is a few lessons ahead of a newcomer.
UserInfo botProfile()
{
    return {.serverId = UserInfo::BotServerId,
            .userAvatar = "avatar_bot",
            .playerName = "Vesk",
            .course = 1,
            .level = 7,
            .examCount = 3,
            .OreolId = 1,
            .RankId = "rank_2",
            .lastUpTime = {2026, 12, 1, 12, 0},
            .learned_words = 150};
}

void fillProgress(orm::Connection& conn, const Words& words)
{
    ProgressSchema::createTables(conn);
    for (const Question& word : words.all())
        conn.insert(QuestionHistory::fresh(word.questionId, word.level_number, word.chapter));
    for (int lesson = 1; lesson <= LessonCount; ++lesson)
        conn.insert(LessonProgres::ofCourseLesson(lesson));
    ProgressSchema::addMissingWordLists(conn);
    for (int course = 1; course <= CourseCount; ++course) {
        for (const int exam : Level::examsOfCourse(course))
            conn.insert(ExamInfo{.number = exam});
    }
    conn.insert(botProfile());
    ProgressSchema::createIndexes(conn);
}

} // namespace

void writeShippedDatabases(const Sources& sources, const QString& outputDir)
{
    const fs::path folder = outputDir.toStdString();
    fs::create_directories(folder);
    writeDatabase(
        folder / "questionsDB.db3", [&](orm::Connection& conn) { fillProgress(conn, sources.words); },
        Stamp::OfContent);
    writeDatabase(
        folder / "Questions.db3", [&](orm::Connection& conn) { fillWordsAndDialogs(conn, sources); }, Stamp::OfContent);
    writeDatabase(
        folder / "Lines.db3", [&](orm::Connection& conn) { fillStrings(conn, sources.strings); }, Stamp::OfContent);
    writeDatabase(
        folder / "map_config.db3", [&](orm::Connection& conn) { addTable(conn, sources.levels); }, Stamp::OfContent);
    writeDatabase(
        folder / "push_config.db3", [&](orm::Connection& conn) { addTable(conn, sources.reminders); },
        Stamp::OfContent);
}

} // namespace content
