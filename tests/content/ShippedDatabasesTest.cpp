/*
 * Builds the shipped databases from a test content folder and asks them with SQL whether the rows
 * arrived. Each test edits the source first, then calls build, which writes to a second temporary
 * folder, and then ask, which opens one of the files there. The output folder stays the same
 * within a test, so a second build meets the files of the first.
 */
#include "ContentFolder.h"

#include "content/builder/ShippedDatabases.h"
#include "content/builder/Sources.h"
#include "storage/orm/Connection.h"

#include <QDir>

#include <gmock/gmock.h>

namespace {

class ShippedDatabases : public testing::Test {
protected:
    void build()
    {
        content::Problems problems;
        const content::Sources sources = content::readSources(source.path(), problems);
        // Sources with problems are not written. The assertion leaves only this function, so the
        // test itself goes on to its queries.
        ASSERT_EQ(problems.messages().join('\n').toStdString(), "");
        content::writeShippedDatabases(sources, output.path());
    }

    std::string ask(const QString& file, const char* sql) const
    {
        return orm::Connection(output.filePath(file), orm::OpenMode::ReadOnly).scalar<QString>(sql).toStdString();
    }

    ContentFolder source;
    QTemporaryDir output;
};

TEST_F(ShippedDatabases, HoldTheSourceRows)
{
    // Windows line ends, a blank line, and a backslash followed by n in one cell: the row must
    // arrive without a carriage return and with a real line break between a and b.
    source.write("strings/extra.tsv", "key\ten\tru\tes\tpt\r\n\r\nstr_two_lines\ta\\nb\tб\tc\td\r\n");
    build();

    // Many queries join several columns into one text; in SQL a single NULL makes the whole NULL,
    // so one missing value spoils the answer. Ids count words through all courses, ten to a lesson
    // and 500 to a course: word 501 is in lesson (501 - 1) / 10 + 1 = 51 and chapter (501 - 1) /
    // 500 + 1 = 2.
    const struct {
        const char* file;
        const char* sql;
        const char* answer;
    } cases[] = {
        {"Questions.db3",
         "SELECT id || questionId || question_en || transcription || question_ru || sentence_pt FROM QuestionEngTable",
         "1Z28=to goɡoʊидти{Vamos} lá."},
        {"Questions.db3", "SELECT question_en FROM QuestionEngTable WHERE questionId='c3RhaXJz'", "stairs"},
        {"Questions.db3",
         "SELECT group_concat(chapter || ':' || level_number) FROM QuestionEngTable WHERE id IN (10, 11, 500, 501, 3000)",
         "1:1,1:2,1:50,2:51,6:300"},
        {"Questions.db3", "SELECT COUNT(*) FROM DialogsTable WHERE step=0", "24"},
        {"Questions.db3", "SELECT group_concat(step || role) FROM DialogsTable WHERE id='coffee_shop' AND step<3",
         "0role_barista,1user,2role_barista"},
        {"Questions.db3", "SELECT di_en || var_es FROM DialogsTable WHERE id='coffee_shop' AND step=1",
         "A cup of {coffee}, please.Mi primo tiene dos caballos."},
        {"Lines.db3",
         "SELECT loc_en || loc_ru || loc_es || loc_pt FROM LocalaizedStringTable WHERE str_key='str_two_lines'",
         "a\nbбcd"},
        {"map_config.db3", "SELECT COUNT(*) FROM LevelEngTable", "300"},
        {"map_config.db3", "SELECT stage_number FROM LevelEngTable WHERE level_bonus<>''", "3"},
        {"push_config.db3",
         "SELECT time_minutes || ' ' || start_interval FROM PushesEngTable WHERE push_id='str_new_day_begins'",
         "600 1440"},
        {"questionsDB.db3", "SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%'", "11"},
        {"questionsDB.db3", "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name NOT LIKE 'sqlite%'", "7"},
        {"questionsDB.db3",
         "SELECT COUNT(*) || ' ' || MAX(QuestionLesson) || ' ' || MAX(QuestionCourse) FROM QuestionHistorys",
         "3000 300 6"},
        {"questionsDB.db3", "SELECT COUNT(*) FROM LessonProgreses WHERE course=(lessonNumber-1)/50+1", "300"},
        {"questionsDB.db3", "SELECT group_concat(lessonNumber) FROM LessonProgreses WHERE opened",
         "123321,123322,123323,123324,123325,123326"},
        {"questionsDB.db3", "SELECT COUNT(*) || ' ' || MIN(number) || ' ' || MAX(number) FROM ExamInfos", "78 5 301"},
        {"questionsDB.db3", "SELECT group_concat(serverId) FROM Favorites", "-1"},
        {"questionsDB.db3", "SELECT COUNT(*) FROM QuestionEngTable", "0"},
    };
    for (const auto& [file, sql, answer] : cases)
        EXPECT_EQ(ask(file, sql), answer) << sql;
}

TEST_F(ShippedDatabases, ReplaceThoseOfAnEarlierBuild)
{
    source.write("strings/extra.tsv", "key\ten\tru\tes\tpt\nstr_gone\ta\tб\tc\td\n");
    build();
    source.write("strings/extra.tsv", "key\ten\tru\tes\tpt\n");
    build();

    EXPECT_EQ(ask("Lines.db3", "SELECT COUNT(*) FROM LocalaizedStringTable WHERE str_key='str_gone'"), "0");
    // One file for each of the five databases queried above, so neither build may leave anything
    // else beside them.
    EXPECT_EQ(QDir(output.path()).entryList(QDir::Files).size(), 5);
}

} // namespace
