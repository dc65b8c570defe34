/*
 * Checks what orm::Connection keeps to when records go in and come back: columns matched by name,
 * failed work undone alone, and queries that outlast changes to the table or the connection. Each
 * test opens its own in-memory database, which SQLite drops with its connection, so no rows pass
 * between tests.
 */
#include "storage/orm/Connection.h"
#include "storage/records/ExamInfo.h"
#include "storage/records/LessonProgres.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Connection, StoresRecordsAndReadsThemByColumnName)
{
    orm::Connection conn(":memory:");
    conn.createTable<LessonProgres>();
    LessonProgres lesson{
        .lessonNumber = 7, .time = 1.5, .firstTryTime = {1970, 1, 1}, .openReason = OpenReason::fromServer};
    conn.insert(lesson);
    lesson.tryed = true;
    conn.update(lesson);

    EXPECT_THAT(conn.all<LessonProgres>(), ElementsAre(lesson));
    // The date is stored as ticks of 100 nanoseconds counted from the start of year 1: 719162 days
    // up to 1970 times 864000000000 ticks a day.
    EXPECT_EQ(conn.scalar<qint64>("SELECT firstTryTime FROM LessonProgreses"), 621'355'968'000'000'000);
    // Names match regardless of case, a column the record lacks is ignored, and a null leaves the
    // field's default.
    EXPECT_EQ(conn.first<ExamInfo>("SELECT 9 AS stranger, 2 AS STARSCOUNT, NULL AS active, 5 AS number"),
              (ExamInfo{.number = 5, .starsCount = 2}));
    EXPECT_THROW(conn.insert(lesson), std::runtime_error);
}

TEST(Connection, AFailedTransactionUndoesOnlyItsOwnWork)
{
    orm::Connection conn(":memory:");
    conn.createTable<ExamInfo>();
    conn.transaction([&] {
        conn.insert(ExamInfo{.number = 5});
        // The 9 goes in before the 5 collides, so it must be undone with the failed call while the
        // outer transaction keeps its own 5.
        EXPECT_THROW(conn.insertAll<ExamInfo>({{.number = 9}, {.number = 5}}), std::runtime_error);
        conn.insert(ExamInfo{.number = 13});
    });
    EXPECT_THAT(conn.query<int>("SELECT number FROM ExamInfos"), ElementsAre(5, 13));
}

TEST(Connection, APreparedQuerySeesColumnsAddedLater)
{
    orm::Connection conn(":memory:");
    conn.executeScript("CREATE TABLE ExamInfos (number); INSERT INTO ExamInfos VALUES (5)");
    EXPECT_EQ(conn.all<ExamInfo>().at(0).starsCount, 0);
    conn.executeScript("ALTER TABLE ExamInfos ADD starsCount DEFAULT 3");
    EXPECT_EQ(conn.all<ExamInfo>().at(0).starsCount, 3);
}

TEST(Connection, ListsAreBoundWhateverTheyContain)
{
    orm::Connection conn(":memory:");
    const std::vector<QString> ids{"it's", "\"), (1", "ёж\\"};
    EXPECT_EQ(conn.query<QString>("SELECT value FROM json_each(?)", ids), ids);
}

TEST(Connection, ADeferredQueryOutlivesItsConnection)
{
    // The temporary connection is gone once this statement ends, before the first row is fetched.
    orm::Sequence<int> numbers = orm::Connection(":memory:").deferredQuery<int>("VALUES (1), (2)");
    EXPECT_EQ(numbers.next(), 1);
    EXPECT_EQ(numbers.next(), 2);
    EXPECT_FALSE(numbers.next());
    EXPECT_FALSE(numbers.next());
}
