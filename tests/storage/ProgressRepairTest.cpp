#include "storage/ProgressSchema.h"
#include "storage/StorageHooks.h"
#include "storage/StorageTest.h"

#include <QDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <random>

namespace {

/// The rows of one table by their key, each as its values quoted as SQL literals.
using Rows = std::map<QString, QString>;
/// Every table of a file.
using Contents = std::map<QString, Rows>;

enum class Way { Cloud, Transfer };

const char* keyOf(const orm::TableLayout& table)
{
    const auto key =
        std::ranges::find_if(table.columns(), [](const auto& column) { return column.key != orm::Key::None; });
    return key->name;
}

class ProgressRepairTest : public StorageTest {
protected:
    /// A file as a learner leaves it after some days: lessons completed, words liked and listed, a dialog begun,
    /// settings, tutorial steps, days of statistics and a favourite player.
    void useTheApp()
    {
        completeLesson(1);
        completeLesson(2);
        completeLesson(3);
        addToList(40);
        addToList(41);
        ww().setWordLiked("w12", true);
        ww().setWordLiked("w25", true);
        ww().setWordLearned("w5");
        ww().setWordLearned("w6");
        sw().setPlayerName("Mira");
        sw().setSoundOn(false);
        db().GetTutorialWorker().setStep(TutorialSiries::FirstExercise, 4);
        db().GetDialogsWorker().setCurrentStep("dialog1", 1, 2);
        db().setSessionTime(300);
        db().GetChallengeWorker().setChellengeViewed("duel-7", true);
        db().GetFavoritesWorker().addFavorites(UserInfo{.serverId = 77, .playerName = "Olek", .course = 2});
        restart();
        quit();
    }

    /// The values of the record's columns, but `except`.
    static Rows rowsOf(const QString& path, const orm::TableLayout& table, const QString& except = {})
    {
        QStringList values;
        for (const orm::ColumnLayout& column : table.columns()) {
            // A zero, an empty text and a null read the same.
            if (column.name != except)
                values.append(QString("quote(nullif(nullif(\"%1\", 0), ''))").arg(column.name));
        }
        Rows rows;
        const QString all =
            sql(path, QString("SELECT \"%1\", %2 FROM %3").arg(keyOf(table), values.join(" || '|' || "), table.name()));
        for (const QString& line : all.split('\n', Qt::SkipEmptyParts)) {
            const qsizetype split = line.indexOf('|');
            rows[line.left(split)] = line.mid(split + 1);
        }
        return rows;
    }

    /// A used file as a start leaves it, kept aside as "sound.db3"; yields that path.
    QString keepSoundFile()
    {
        useTheApp();
        restart();
        quit();
        const QString soundPath = pathOf("sound.db3");
        writeFile(soundPath, contentsOf(progressPath()));
        return soundPath;
    }

    /// The pages of the list of tables, by number.
    static QStringList schemaPagesOf(const QString& path)
    {
        return sql(path, "SELECT pageno FROM dbstat WHERE name='sqlite_schema'").split('\n');
    }

    /// The file with its page of that number, counted from 1, overwritten with random bytes; also kept as
    /// "damaged.db3".
    QByteArray damagedAt(QByteArray file, int page, std::mt19937& random) const
    {
        const int pageSize = sql(pathOf("sound.db3"), "PRAGMA page_size").toInt();
        for (int i = 0; i < pageSize; ++i)
            file[(page - 1) * pageSize + i] = char(random());
        writeFile(pathOf("damaged.db3"), file);
        return file;
    }

    /// Takes the file as a save from the cloud or from another device.
    bool receive(const QByteArray& file, Way way)
    {
        told.reset();
        StorageHooks::receivedSaveRepaired.fill([this](const ProgressRepair::Losses& lost) { told = lost; });
        if (way == Way::Cloud) {
            writeFile(pathOf("questionsDB_Sync.db3"), file);
            return db().ImportSave();
        }
        writeFile(pathOf("_questionsDB.db3"), file);
        std::optional<bool> result;
        const RoutineHandle routine =
            db().startRoutine(db().setNewSave(pathOf("_questionsDB.db3"), [&](bool done) { result = done; }));
        while (routine.isRunning())
            runFor(frame);
        return result.value();
    }

    /// What the learner was last told that a received save lacked.
    std::optional<ProgressRepair::Losses> told;

    Contents contents() const
    {
        Contents all;
        for (const orm::TableLayout* table : ProgressSchema::tables())
            all[table->name()] = rowsOf(progressPath(), *table);
        return all;
    }

    /// Fails unless every row of `before` is still there with the same values.
    static void expectKept(const Rows& before, const Rows& after, const QString& table)
    {
        for (const auto& [key, row] : before) {
            const auto now = after.find(key);
            ASSERT_NE(now, after.end()) << table.toStdString() << " lost the row " << key.toStdString();
            EXPECT_EQ(now->second, row) << table.toStdString() << " of " << key.toStdString();
        }
    }
};

/// A table dropped, each of its columns dropped, or its key or another column under another name.
struct Damage {
    QString what;
    QString sql;
    QString column;

    /// A renamed column is taken back whole; what is gone is told. A history without its newest column is what the
    /// version before it wrote, and is taken for that.
    ProgressRepair::Losses lost(const QString& table) const
    {
        const bool valuesLost = sql.startsWith("DROP") || (!column.isEmpty() && column != "liked");
        return valuesLost ? ProgressRepair::Losses{table} : ProgressRepair::Losses{};
    }
};

std::vector<Damage> damagesOf(const orm::TableLayout& table)
{
    const QString name = table.name();
    std::vector<Damage> damages{{"dropped", "DROP TABLE " + name, {}}};
    for (const orm::ColumnLayout& column : table.columns()) {
        QStringList others;
        for (const orm::ColumnLayout& other : table.columns()) {
            if (&other != &column)
                others.append('"' + QString(other.name) + '"');
        }
        damages.push_back({QString("without ") + column.name,
                           "ALTER TABLE " + name + " RENAME TO old; CREATE TABLE " + name + " AS SELECT " +
                               others.join(", ") + " FROM old; DROP TABLE old",
                           column.name});
    }
    for (const orm::ColumnLayout* column : {&table.columns().front(), &table.columns().back()}) {
        damages.push_back({QString("with ") + column->name + " renamed",
                           "ALTER TABLE " + name + " RENAME COLUMN \"" + column->name + "\" TO renamed",
                           {}});
    }
    return damages;
}

} // namespace

class ProgressLayoutRepair : public ProgressRepairTest, public testing::WithParamInterface<const orm::TableLayout*> {
protected:
    /// Every other table as `before`, and this one too but for the damaged column.
    void expectKeptAllBut(const Damage& damage, const orm::TableLayout& table, const Contents& before,
                          const QString& soundPath) const
    {
        const Contents after = contents();
        for (const auto& [other, rows] : before) {
            if (other != table.name())
                expectKept(rows, after.at(other), other);
        }
        if (!damage.sql.startsWith("DROP") && damage.column != keyOf(table))
            expectKept(rowsOf(soundPath, table, damage.column), rowsOf(progressPath(), table, damage.column),
                       table.name());
    }
};

// Each table of the file dropped, each of its columns dropped, and its key and another column under other names: the
// start mends the file, keeps every value that is still there, gives the rest the shipped rows or the column's default,
// and says which part of the progress was lost.
TEST_P(ProgressLayoutRepair, ALostTableOrColumnIsMadeAgainAndTheRestKept)
{
    const orm::TableLayout& table = *GetParam();
    const QString name = table.name();
    useTheApp();
    const QByteArray used = contentsOf(progressPath());
    // What a start makes of the sound file.
    restart();
    quit();
    const Contents before = contents();
    const QString soundPath = pathOf("sound.db3");
    writeFile(soundPath, contentsOf(progressPath()));

    for (const Damage& damage : damagesOf(table)) {
        SCOPED_TRACE((name + ' ' + damage.what).toStdString());
        writeFile(progressPath(), used);
        sql(damage.sql);
        restart();
        EXPECT_EQ(db().WordsCount(), WordCount);
        EXPECT_EQ(db().setAsideProgressPath(), "");
        EXPECT_EQ(db().lostProgress(), damage.lost(name));
        quit();
        expectKeptAllBut(damage, table, before, soundPath);
    }
    restart();
    EXPECT_FALSE(db().progressRepaired()) << "mended twice";
}

// The same damages in a save that comes from the cloud or another device: it is taken with all that it still holds,
// and the learner is told what it lacked.
TEST_P(ProgressLayoutRepair, AReceivedSaveThatLostATableOrColumnIsMendedAlike)
{
    const orm::TableLayout& table = *GetParam();
    useTheApp();
    const QByteArray used = contentsOf(progressPath());
    restart();
    // What taking the sound save makes of it.
    ASSERT_TRUE(receive(used, Way::Transfer));
    EXPECT_EQ(told, std::nullopt);
    quit();
    const Contents before = contents();
    const QString soundPath = pathOf("sound.db3");
    writeFile(soundPath, used);
    restart();

    int round = 0;
    for (const Damage& damage : damagesOf(table)) {
        SCOPED_TRACE((table.name() + (' ' + damage.what)).toStdString());
        const QString damagedPath = pathOf("damaged.db3");
        writeFile(damagedPath, used);
        sql(damagedPath, damage.sql);
        ASSERT_TRUE(receive(contentsOf(damagedPath), ++round % 2 ? Way::Cloud : Way::Transfer));
        EXPECT_EQ(told, damage.lost(table.name()).empty() ? std::nullopt : std::optional(damage.lost(table.name())));
        quit();
        expectKeptAllBut(damage, table, before, soundPath);
        restart();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTable, ProgressLayoutRepair, testing::ValuesIn(ProgressSchema::tables()),
                         [](const auto& table) { return std::string(table.param->name()); });

namespace {

/// Of the rows of `table` in `soundPath`, those that can be read from `damagedPath` by their row id alone.
Rows readableRows(const QString& soundPath, const QString& damagedPath, const orm::TableLayout& table)
{
    QStringList values;
    for (const orm::ColumnLayout& column : table.columns())
        values.append(QString("quote(nullif(nullif(\"%1\", 0), ''))").arg(column.name));
    const std::string select = QString("SELECT \"%1\", %2 FROM %3 NOT INDEXED WHERE rowid=?")
                                   .arg(keyOf(table), values.join(" || '|' || "), table.name())
                                   .toStdString();
    const SQLite::Database sound(soundPath.toStdString());
    const SQLite::Database damaged(damagedPath.toStdString());
    SQLite::Statement ids(sound, "SELECT rowid FROM " + std::string(table.name()));
    Rows rows;
    std::optional<SQLite::Statement> row;
    try {
        row.emplace(damaged, select);
    } catch (const std::exception&) {
        return rows;
    }
    while (ids.executeStep()) {
        try {
            row->reset();
            row->bind(1, ids.getColumn(0).getInt64());
            if (row->executeStep()) {
                const QString line = row->getColumn(0).getText() + QString("|") + row->getColumn(1).getText();
                const qsizetype split = line.indexOf('|');
                rows[line.left(split)] = line.mid(split + 1);
            }
        } catch (const std::exception&) {
        }
    }
    return rows;
}

} // namespace

// Each page of a used file damaged in turn, which takes in every table, every index and the list of them. The start
// carries every row that can still be read into a new file, makes the indexes anew, sets the damaged file aside
// untouched, and says which part of the progress was lost.
TEST_F(ProgressRepairTest, ADamagedPageLosesNoRowThatCanStillBeRead)
{
    const QString soundPath = keepSoundFile();
    const QByteArray sound = contentsOf(soundPath);
    const int pageSize = sql(soundPath, "PRAGMA page_size").toInt();

    std::mt19937 random(28);
    const QStringList schemaPages = schemaPagesOf(soundPath);
    for (int page = 1; page <= sound.size() / pageSize; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const QByteArray damaged = damagedAt(sound, page, random);
        const QString damagedPath = pathOf("damaged.db3");
        writeFile(progressPath(), damaged);
        restart();
        EXPECT_EQ(db().WordsCount(), WordCount);
        // Without the list of its tables nothing of the file can be read, and the learner starts afresh.
        const bool listsTables = schemaPages.contains(QString::number(page));
        EXPECT_NE(db().progressRepaired(), listsTables);
        ASSERT_NE(db().setAsideProgressPath(), "");
        EXPECT_EQ(contentsOf(db().setAsideProgressPath()), damaged);
        const ProgressRepair::Losses lost = db().lostProgress();
        QFile::remove(db().setAsideProgressPath());
        quit();

        if (listsTables)
            continue;
        for (const orm::TableLayout* table : ProgressSchema::tables()) {
            Rows readable = readableRows(soundPath, damagedPath, *table);
            if (readable.size() < rowsOf(soundPath, *table).size())
                EXPECT_TRUE(lost.contains(table->name())) << table->name();
            // Each start counts itself.
            readable.erase("SessionNumber");
            expectKept(readable, rowsOf(progressPath(), *table), table->name());
        }
        EXPECT_EQ(sql("PRAGMA integrity_check"), "ok");
    }
}

// A received save damaged on one page of each table and index, and of the list of them, chosen at random: every row
// that can still be read is taken, and the learner is told what could not be. Without the list of its tables nothing
// of the save can be read: it is refused, and the learner's own progress stays as it was.
TEST_F(ProgressRepairTest, AReceivedSaveWithADamagedPageLosesNoRowThatCanStillBeRead)
{
    const QString soundPath = keepSoundFile();
    const QByteArray sound = contentsOf(soundPath);
    const QStringList schemaPages = schemaPagesOf(soundPath);
    std::map<QString, QStringList> pagesOf;
    for (const QString& line : sql(soundPath, "SELECT name, pageno FROM dbstat").split('\n'))
        pagesOf[line.section('|', 0, 0)].append(line.section('|', 1));
    ASSERT_GT(pagesOf.size(), ProgressSchema::tables().size());

    std::mt19937 random(28);
    bool cloud = false;
    restart();
    for (const auto& [name, pages] : pagesOf) {
        const QString page = pages[int(random() % pages.size())];
        SCOPED_TRACE((name + " on page " + page).toStdString());
        const QByteArray damaged = damagedAt(sound, page.toInt(), random);
        const QString damagedPath = pathOf("damaged.db3");
        const Contents mine = contents();
        const bool listsTables = schemaPages.contains(page);
        EXPECT_NE(receive(damaged, (cloud = !cloud) ? Way::Cloud : Way::Transfer), listsTables);
        quit();

        if (listsTables) {
            EXPECT_EQ(contents(), mine);
        } else {
            for (const orm::TableLayout* table : ProgressSchema::tables()) {
                const Rows readable = readableRows(soundPath, damagedPath, *table);
                if (readable.size() < rowsOf(soundPath, *table).size())
                    EXPECT_TRUE(told && told->contains(table->name())) << table->name();
                expectKept(readable, rowsOf(progressPath(), *table), table->name());
            }
            EXPECT_EQ(sql("PRAGMA integrity_check"), "ok");
        }
        restart();
    }
}

// A kill while a damaged file is mended leaves the new file beside it, unfinished, or, between the two renames, in
// place of it. A full disk leaves the damaged file as it was, to be mended when there is room.
TEST_F(ProgressRepairTest, AnInterruptedOrFullRepairLosesNothing)
{
    useTheApp();
    restart();
    const int learned = ww().getCountLearnedOrSkipedWords();
    ASSERT_GT(learned, 0);
    quit();
    const QString repaired = progressPath() + ".repair";

    writeFile(repaired, QByteArray(4096, 'u'));
    restart();
    EXPECT_FALSE(QFile::exists(repaired));
    EXPECT_EQ(ww().getCountLearnedOrSkipedWords(), learned);
    EXPECT_FALSE(db().progressRepaired());
    quit();

    ASSERT_TRUE(QFile::rename(progressPath(), repaired));
    restart();
    EXPECT_FALSE(QFile::exists(repaired));
    EXPECT_EQ(ww().getCountLearnedOrSkipedWords(), learned);
    quit();

    QByteArray damaged = contentsOf(progressPath());
    const int pageSize = sql("PRAGMA page_size").toInt();
    const int historyPage =
        sql("SELECT pageno FROM dbstat WHERE name='QuestionHistorys' AND pagetype='leaf' LIMIT 1").toInt();
    damaged.replace((historyPage - 1) * pageSize, pageSize, QByteArray(pageSize, 'x'));
    writeFile(progressPath(), damaged);
    {
        const FullDisk disk(damaged.size() / 4);
        EXPECT_ANY_THROW(restart());
    }
    EXPECT_EQ(contentsOf(progressPath()), damaged);
    EXPECT_EQ(QDir(options.dataFolder).entryList({"questionsDB.db3*"}), QStringList{"questionsDB.db3"});
    restart();
    EXPECT_TRUE(db().progressRepaired());
    EXPECT_EQ(db().WordsCount(), WordCount);
}
