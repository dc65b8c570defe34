/*
 * Builds the small content and progress files the storage tests run on, and gives the fixture its
 * ways to start, restart and inspect the database. The shipped files are written once per process
 * and shared, while each test changes only its own data folder. The constructor fills the options
 * first and then calls restart(), which starts the controller before anything reads settings or
 * words. Helpers such as completeLesson() go through the app's workers, whereas sql() opens the
 * file on its own connection, so a test can check or damage what the app stored.
 */
#include "storage/StorageTest.h"

#include "storage/ProgressSchema.h"
#include "storage/content/Localization.h"
#include "storage/content/QuestionsConfig.h"
#include "storage/records/LocalizedString.h"
#include "storage/records/PushesEngTable.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <csignal>

namespace {

constexpr int Courses = 2;
constexpr int Lessons = 100;

// Ten words go to each lesson: word 10 gives 9 / 10 + 1 = 1 and word 11 gives 10 / 10 + 1 = 2.
// Tests rely on this numbering, for example when they take w25 as a word of lesson 3.
std::vector<Question> courseWords()
{
    std::vector<Question> words;
    for (int number = 1; number <= Lessons * 10; ++number) {
        const int lesson = (number - 1) / 10 + 1;
        words.push_back({.questionId = "w" + QString::number(number),
                         .level_number = lesson,
                         .chapter = Level::courseForLevel(lesson),
                         .part_of_speach = number <= 2  ? "interjection"
                                           : number % 2 ? "noun"
                                                        : "verb",
                         .category = number <= 30 ? "travel" : "food",
                         .question_en = "to word" + QString::number(number),
                         .question_ru = "слово" + QString::number(number)});
    }
    return words;
}

// Each call adds one table for its record type, so two calls with different types can fill the
// same file, as happens with Questions.db3.
template <class Record>
void writeTable(const QString& path, const std::vector<Record>& rows)
{
    orm::Connection conn(path);
    ProgressSchema::useFastWrites(conn);
    conn.createTable<Record>();
    conn.insertAll(rows);
}

void writeProgressFile(const QString& path)
{
    orm::Connection conn(path);
    ProgressSchema::useFastWrites(conn);
    // One transaction covers the tables and over a thousand rows, so the file is not committed row
    // by row.
    conn.transaction([&] {
        ProgressSchema::createTables(conn);
        ProgressSchema::createIndexes(conn);
        for (const Question& word : courseWords())
            conn.insert(QuestionHistory::fresh(word.questionId, word.level_number, word.chapter));
        for (int lesson = 1; lesson <= Lessons; ++lesson)
            conn.insert(LessonProgres::ofCourseLesson(lesson));
        ProgressSchema::addMissingWordLists(conn);
        for (int course = 1; course <= Courses; ++course) {
            for (const int exam : Level::examsOfCourse(course))
                conn.insert(ExamInfo{.number = exam});
        }
        conn.insert(UserInfo{.serverId = UserInfo::BotServerId, .playerName = "Bot"});
    });
}

/// Made once for all tests of a process.
struct ShippedFiles {
    // The folder member is declared below but is still created before this body runs, so its paths
    // are valid here.
    ShippedFiles()
    {
        writeProgressFile(folder.filePath("questionsDB.db3"));
        writeTable(folder.filePath("Questions.db3"), courseWords());
        writeTable<DialogInfo>(folder.filePath("Questions.db3"),
                               {{.id = "taxi", .step = 0, .role = "driver"},
                                {.id = "taxi", .step = 1, .role = "user", .di_en = "To the {station}."},
                                {.id = "cafe", .step = 0, .role = "waiter"},
                                {.id = "cafe", .step = 1, .role = "user", .di_en = "A {tea}, please."},
                                {.id = "cafe", .step = 2, .role = "waiter"}});
        // The key with an apostrophe and the empty translations are there for lookups to cope
        // with.
        writeTable<LocalizedString>(folder.filePath("Lines.db3"),
                                    {{"str_yes", "Yes", "Sí", "Да", "Sim"}, {"str_it's", "It's", "", "Это", ""}});
        writeTable<PushesEngTable>(folder.filePath("push_config.db3"),
                                   {{.push_id = "str_word_push", .repeats = 10}, {.push_id = "str_new_day_begins"}});

        std::vector<Level> levels;
        // Every thirtieth lesson carries a rank: 30 gives "rank_1" and 90 gives "rank_3"; the
        // others have an empty one.
        for (int lesson = 1; lesson <= Lessons; ++lesson)
            levels.push_back({lesson, 4, lesson % 30 == 0 ? "rank_" + QString::number(lesson / 30) : "", 0});
        writeTable(folder.filePath("map_config.db3"), levels);
    }

    QTemporaryDir folder;
};

} // namespace

StorageTest::StorageTest()
{
    // A static local is built by the first test and its temporary folder goes when the process
    // ends.
    static const ShippedFiles shipped;
    options.shippedFolder = shipped.folder.path();
    options.version = "5.0.0";
    options.systemLanguage = QLocale::German;
    restart();
}

// Settings are reached through the controller, so the session count is raised last. Every start,
// the first included, counts as one session.
void StorageTest::restart()
{
    restartScene();
    Scene::add<DBController>()->Init();
    Scene::add<Localization>()->Init();
    sw().addSessionNumber(1);
}

void StorageTest::moveToNewDevice()
{
    // The old scene goes before the folder changes, so nothing of it is still running when the
    // options point elsewhere.
    scene.reset();
    options.dataFolder = folder.filePath("it's device " + QString::number(++_devices));
    QDir().mkpath(options.dataFolder);
    restart();
}

std::vector<QString> StorageTest::wordsOfLesson(int lesson)
{
    return DBWordsWorker::listQHToListStr(ww().getWordsForLesson(lesson));
}

// The word comes from the shipped content, not from the progress rows. The result is the number of
// the list that took it, or one of the refusal codes.
int StorageTest::addToList(int wordNumber)
{
    Question word = QuestionsConfig::instance().getQuestionById(wordId(wordNumber));
    return specLessonWorker().addWordToSpecLesson(word);
}

void StorageTest::completeLesson(int lesson)
{
    SessionInfo session(lesson);
    for (GameStepInfo& step : session.gameStepInfos)
        step.addRightAnswers(wordsOfLesson(lesson));
    ww().setLevelSession(session);
}

QString StorageTest::sql(const QString& path, const QString& statements)
{
    // Without captures the lambda converts to the C callback SQLite expects, so the row list
    // travels through the void pointer. Returning 0 lets the query go on.
    const auto addRow = [](void* rows, int count, char** cells, char**) {
        QStringList row;
        for (int i = 0; i < count; ++i)
            row.append(cells[i] ? cells[i] : "NULL");
        static_cast<QStringList*>(rows)->append(row.join('|'));
        return 0;
    };
    SQLite::Database database(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec("PRAGMA synchronous = OFF");
    QStringList rows;
    // A failing statement throws here. Rows of several statements end up in one result, and a
    // query without rows gives an empty string.
    database.check(sqlite3_exec(database.getHandle(), statements.toUtf8(), addRow, &rows, nullptr));
    return rows.join('\n');
}

// A file that cannot be opened gives the same empty bytes as an empty file.
QByteArray StorageTest::contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void StorageTest::writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed assertion leaves this helper only; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

FullDisk::FullDisk(rlim_t bytes)
{
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_previous);
    // Only the soft limit is lowered. Keeping the hard one lets the destructor raise the limit
    // again without special rights.
    const rlimit limit{bytes, _previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &_previous);
}
