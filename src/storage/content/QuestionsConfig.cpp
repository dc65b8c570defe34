/*
 * Serves words and dialog lines from the content database by SQL put together from a few shared
 * fragments. The default constructor first renews the file through CopyQuestionsDB(), which leaves
 * its choice in contentInUse(), and then opens that choice. The constructor with a path skips the
 * renewal, and the migration uses it to take the learner's own words out of an old file. Both go
 * through Connect(), which also sets the connection up for random ordering. Words with a special
 * id are not read here but asked of the worker for the learner's lists.
 */
#include "storage/content/QuestionsConfig.h"

#include "app/base/AppConfig.h"
#include "app/base/Utils.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Preferences.h"
#include "storage/DBController.h"
#include "storage/DatabaseFiles.h"
#include "storage/content/ShortLang.h"
#include "storage/orm/Connection.h"

#include <algorithm>

namespace {

constexpr auto VersionKey = "QuestionsVersion";

// Ends in a space, because conditions are appended to it directly.
const std::string Words = "SELECT * FROM QuestionEngTable ";
// Begins at FROM so that the caller chooses the columns. Its placeholder comes before any that is
// appended, so lastBaseLesson() must be the first value bound.
const std::string CourseWords = "FROM QuestionEngTable WHERE level_number<=? ";
// The whole list is bound to one placeholder as a JSON array, so the SQL is the same for any
// number of ids. An empty list excludes nothing.
const std::string NotAmongIds = "questionId NOT IN (SELECT value FROM json_each(?))";

/// No course lesson has a higher number, and every personal list does.
int lastBaseLesson()
{
    return Quorvin::AppConfig::WordsCount();
}

std::vector<QString> idsOf(const std::vector<Question>& words)
{
    std::vector<QString> ids;
    std::ranges::transform(words, std::back_inserter(ids), &Question::questionId);
    return ids;
}

// A column name cannot be bound as a value, so the code becomes part of the SQL text and must be a
// known one. For "es" the column question_es is read under the name question_txt, which is the
// same for every language.
std::string oneLanguageSql(const std::string& code)
{
    return "SELECT questionId, question_" + code + " as question_txt FROM QuestionEngTable";
}

/// The file that the last renewal chose to read.
DatabaseFiles::Renewal& contentInUse()
{
    // Shared by CopyQuestionsDB(), which fills it, and the default constructor, which reads it.
    // Before the first renewal it holds an empty record.
    static DatabaseFiles::Renewal renewal;
    return renewal;
}

} // namespace

bool QuestionsConfig::CopyQuestionsDB()
{
    const QString stored = Preferences::getString(VersionKey, "0.0.0");
    const QString app = Application::version();
    Log::info("CopyQuestionsDB | currentDBVersion: {0}\nappVersion: {1}", stored, app);
    const DatabaseFiles::Renewal renewal = DatabaseFiles::renew(DatabaseFiles::fileName(DatabaseType::Questions_Main),
                                                                {Question::table().name(), DialogInfo::table().name()});
    // Kept even when nothing was copied, since the constructor takes the path and the open mode
    // from here.
    contentInUse() = renewal;
    if (!renewal.copied)
        return false;
    // Reached only after a copy, so the preference keeps naming the version that made the copy in
    // use.
    Preferences::setString(VersionKey, app);
    return true;
}

std::map<int, int> QuestionsConfig::shippedWordsPerLesson()
{
    std::map<int, int> words;
    try {
        orm::Connection shipped(DBController::GetDatabasePath(DatabaseType::Questions_Main, PathType::StreamingAssets),
                                orm::OpenMode::ReadOnly);
        // One row comes back per word, and a lesson's count starts at zero when it is first met:
        // the rows 1, 1, 2 give two words for lesson 1 and one for lesson 2.
        for (const int lesson : shipped.query<int>("SELECT level_number FROM QuestionEngTable"))
            ++words[lesson];
    } catch (const std::exception& error) {
        Log::error("QuestionsConfig | the shipped words cannot be read | {0}", error);
        // Reading may fail halfway. Dropping the partial counts means that the caller gets either
        // every lesson or none.
        words.clear();
    }
    return words;
}

QuestionsConfig::QuestionsConfig() : conn(std::make_unique<orm::Connection>())
{
    // Must come before Connect(), which needs the path that this call stores. Whether a copy was
    // made does not matter here.
    CopyQuestionsDB();
    // Nothing the learner does writes to the words; only a migration of an earlier copy does.
    Connect(contentInUse().path, contentInUse().shipped ? orm::OpenMode::ReadOnly : orm::OpenMode::ReadWrite);
}

QuestionsConfig::QuestionsConfig(const QString& path) : conn(std::make_unique<orm::Connection>())
{
    // Opened for writing because the migration deletes the learner's words from such a file once
    // it has moved them.
    Connect(path, orm::OpenMode::ReadWrite);
}

QuestionsConfig::~QuestionsConfig() = default;

std::optional<Question> QuestionsConfig::getQuestionByIdOrNull(const QString& questionId) const
{
    // Such ids belong to the learner's own lists, so this file is not searched for them, even when
    // the worker finds nothing.
    if (questionId.contains(DBSpecLessonWorker::SpecWordPostFixInternal))
        return specLessonWorker().getQuestionById(questionId);
    return conn->first<Question>(Words + "WHERE questionId=?", questionId);
}

Question QuestionsConfig::getQuestionById(const QString& questionId) const
{
    const std::optional<Question> word = getQuestionByIdOrNull(questionId);
    return word ? *word : getRandomQuestion();
}

std::vector<QString> QuestionsConfig::getALL_questionId() const
{
    return conn->query<QString>("SELECT questionId FROM QuestionEngTable ORDER BY id");
}

std::vector<Question> QuestionsConfig::getQuestionByLesson(int lesson) const
{
    return conn->query<Question>(Words + "WHERE level_number=? ORDER BY id", lesson);
}

std::vector<Question> QuestionsConfig::getQuestionByLesson(int lesson, const std::vector<QString>& withOutQuesstions,
                                                           int limit) const
{
    // The values are bound in the order of the placeholders: lesson, ids, limit. The ids are
    // excluded before the limit applies, so they do not use up places in the result.
    const std::string sql = Words + "WHERE level_number=? AND " + NotAmongIds + " ORDER BY RANDOM() LIMIT ?";
    Log::info(QString::fromStdString(sql));
    return conn->query<Question>(sql, lesson, withOutQuesstions, limit);
}

std::vector<Question> QuestionsConfig::getRndQuestionsByLesson(int lesson, int count) const
{
    return conn->query<Question>(Words + "WHERE level_number=? ORDER BY RANDOM() LIMIT ?", lesson, count);
}

std::vector<Question> QuestionsConfig::getRndQuestionsByChapter(int chapter, int count) const
{
    return conn->query<Question>(Words + "WHERE chapter=? ORDER BY RANDOM() LIMIT ?", chapter, count);
}

std::vector<Question> QuestionsConfig::getAllBaseWords() const
{
    return conn->query<Question>("SELECT * " + CourseWords + "ORDER BY id", lastBaseLesson());
}

Question QuestionsConfig::getRandomQuestion(const std::vector<Question>& withOutQuesstions) const
{
    return conn->scalar<Question>(Words + "WHERE " + NotAmongIds + " ORDER BY RANDOM() LIMIT 1",
                                  idsOf(withOutQuesstions));
}

std::vector<Question> QuestionsConfig::getVariantsFor(const Question& q) const
{
    constexpr int VariantCount = 4;
    constexpr int LastChapter = 6;
    // A chapter outside 1 to 6 names no course, so such a word takes its distractors from the
    // whole table.
    const bool hasChapter = q.chapter >= 1 && q.chapter <= LastChapter;

    std::vector<Question> variants{q};
    // Adds random words until there are four, and does nothing once there are. Ids already chosen
    // are excluded anew on each call, and a word with the same English text as `q` is left out,
    // since it would be a second right answer. The values for `condition` are bound between that
    // text and the limit.
    const auto fillUp = [&](const std::string& condition, const auto&... values) {
        if (const auto missing = VariantCount - std::ssize(variants); missing > 0) {
            const std::string sql =
                Words + "WHERE " + NotAmongIds + " AND question_en<>?" + condition + " ORDER BY RANDOM() LIMIT ?";
            std::ranges::move(conn->query<Question>(sql, idsOf(variants), q.question_en, values..., missing),
                              std::back_inserter(variants));
        }
    };
    // The narrow choice goes first and the wider one fills what is left. If the chapter has only
    // two other words of this part of speech, the list has three entries after this call and the
    // next one asks for one more. Fewer than four may come back when the table runs short.
    if (hasChapter && !q.part_of_speach.isEmpty())
        fillUp(" AND chapter=? AND part_of_speach=?", q.chapter, q.part_of_speach);
    if (hasChapter)
        fillUp(" AND chapter=?", q.chapter);
    else
        fillUp("");
    return variants;
}

std::vector<QString> QuestionsConfig::getAllCategoryes() const
{
    return conn->query<QString>("SELECT category " + CourseWords + "GROUP BY category ORDER BY MIN(id)",
                                lastBaseLesson());
}

int QuestionsConfig::questionsCount() const
{
    return conn->scalar<int>("SELECT COUNT(*) " + CourseWords, lastBaseLesson());
}

int QuestionsConfig::questionsCountInCategory(const QString& category) const
{
    return conn->scalar<int>("SELECT COUNT(*) " + CourseWords + "AND category=?", lastBaseLesson(), category);
}

std::vector<QString> QuestionsConfig::questionIdsInCategory(const QString& category) const
{
    return conn->query<QString>("SELECT questionId " + CourseWords + "AND category=? ORDER BY id", lastBaseLesson(),
                                category);
}

std::vector<Question> QuestionsConfig::questionsInCategory(const QString& category) const
{
    return conn->query<Question>("SELECT * " + CourseWords + "AND category=? ORDER BY id", lastBaseLesson(), category);
}

std::vector<Question> QuestionsConfig::getSpecLessonQuestions() const
{
    return conn->query<Question>(Words + "WHERE questionId LIKE '%_special%'");
}

void QuestionsConfig::removeSpecLessonQuestions()
{
    // Needs a connection opened for writing, as the constructor with a path opens it.
    conn->execute("DELETE FROM QuestionEngTable WHERE questionId LIKE '%_special%'");
}

orm::Sequence<QuestionEnOnly> QuestionsConfig::getWordsLesson() const
{
    return conn->deferredQuery<QuestionEnOnly>(oneLanguageSql("en"));
}

orm::Sequence<QuestionNativeOnly> QuestionsConfig::getWordsLessonNative(const QString& lang) const
{
    // This check is what allows the code to be put into the SQL text: "fr" gives an empty sequence
    // and no query is built.
    if (!parseShortLang(lang))
        return {};
    return conn->deferredQuery<QuestionNativeOnly>(oneLanguageSql(lang.toStdString()));
}

std::vector<DialogInfo> QuestionsConfig::getAllFirstStepDialogs() const
{
    return conn->query<DialogInfo>("SELECT * FROM DialogsTable WHERE step=0 ORDER BY rowid");
}

std::optional<QString> QuestionsConfig::getDialogRoleName(const QString& dialogId) const
{
    return conn->first<QString>("SELECT role FROM DialogsTable WHERE step=0 AND id=?", dialogId);
}

std::optional<DialogInfo> QuestionsConfig::getDialogStep(const QString& dialogId, int step) const
{
    return conn->first<DialogInfo>("SELECT * FROM DialogsTable WHERE id=? AND step=?", dialogId, step);
}

std::optional<DialogInfo> QuestionsConfig::getLastDialogStep(const QString& dialogId) const
{
    // The highest step comes first, so of the steps 0 to 7 the row of step 7 is returned.
    return conn->first<DialogInfo>("SELECT * FROM DialogsTable WHERE id=? ORDER BY step DESC", dialogId);
}

std::optional<DialogInfo> QuestionsConfig::getRandomDialogNot(const QString& notDialogId) const
{
    return conn->first<DialogInfo>("SELECT * FROM DialogsTable WHERE NOT id=? AND role='user' ORDER BY rowid",
                                   notDialogId);
}

void QuestionsConfig::Connect(const QString& path, orm::OpenMode mode)
{
    conn->open(path, mode);
    // SQLite then does not wait for the disk to confirm writes. That is faster, but a power
    // failure during a write can damage the file.
    conn->executeScript("PRAGMA synchronous = OFF");
    // The random orders above draw on the app's own generator. The cast gives the signed 64-bit
    // number that SQL's RANDOM() yields.
    conn->setRandomSource([] { return static_cast<qint64>(Random::bits()); });
}
