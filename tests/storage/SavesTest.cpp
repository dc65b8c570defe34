/*
 * Checks how a progress file leaves one device and replaces the progress on another, by cloud or
 * by transfer. The parameterised tests run once for each way: `send` gives the unpacked bytes of a
 * save, a test may alter them with `fileFrom`, and `receive` puts them where that way looks and
 * takes them in. A save is either taken as a whole or refused with the learner's progress left as
 * it was. Success is judged by comparing `everything` before and after, refusal mostly by
 * comparing the bytes of the progress file.
 */
#include "storage/OldProgressFile.h"
#include "storage/ProgressSchema.h"
#include "storage/StorageTest.h"
#include "storage/saves/SaveArchive.h"

#include <nlohmann/json.hpp>

namespace {

enum class Way { Cloud, Transfer };

} // namespace

class SaveFilesTest : public StorageTest {
protected:
    /// Leaves something in every table, with each kind of word progress on a word that has no other.
    void learnForAWhile()
    {
        completeLesson(1);
        lw().addLessonTime(1, 42.5);
        ww().setQuestionAnswer("w11", true, GameType::GameTypeSound, 1, true, 1);
        ww().setWordLearned("w21");
        ww().setWordSkiped("w22", true);
        ww().setWordLiked("w23", true);
        examWorker().createExamSession(5, ww().getWordsForIds({"w31", "w32"}));
        examWorker().setExamComplited(5, 2);
        // Twelve words run past the first list, so a restored save must also bring back where the
        // lists stopped.
        for (int word = 100; word < 112; ++word)
            addToList(word);
        courseWorker().setCourseOpened(2, OpenReason::onStart);
        dialogsWorker().setCurrentStep("taxi", 2, 4);
        tw().setStep(TutorialSiries::Hint, 1);
        challengeWorker().setChellengeViewed("duel", true);
        favoritesWorker().addFavorites({.serverId = 7, .playerName = "Ana"});
        sw().setPlayerName("Мария");
        sw().setServerUserId(12);
        sw().setSoundOn(false);
        sw().setFirstStartTime();
        db().setSessionTime(60);
    }

    /// Every row of every table as the app reads it. Left out are the order of the rows, and the repetition times of
    /// unfinished lessons, which every migration fills in.
    QStringList everything() const
    {
        // Reads the file through a connection of its own, so the comparison sees what was stored
        // and not what the workers hold in memory.
        orm::Connection conn(progressPath(), orm::OpenMode::ReadOnly);
        QStringList rows;
        // Goes through the record types of the schema, so a table added there is compared without
        // a change here.
        ProgressSchema::forEachRecord([&]<class Record>() {
            for (Record& record : conn.all<Record>()) {
                if constexpr (std::same_as<Record, LessonProgres>)
                    record.repeateStartTime = record.complited ? record.repeateStartTime : DateTime();
                // The table name comes first, so that equal rows of two tables stay apart after
                // sorting.
                rows.append(textOf(Record::table().name(), Record::table().values(record)));
            }
        });
        rows.sort();
        return rows;
    }

    static QString textOf(QString text, const std::vector<orm::Value>& values)
    {
        for (const orm::Value& value : values)
            text += '|' + QVariant::fromStdVariant(value).toString();
        return text;
    }

    // Runs a routine to its end, frame by frame, and returns what it reported. `start` receives
    // the callback and returns the routine. The callback writes to a local variable, so it must
    // not be called after this method returns.
    template <class Start>
    bool finish(Start start)
    {
        std::optional<bool> result;
        const RoutineHandle routine = db().startRoutine(start([&](bool succeeded) { result = succeeded; }));
        while (routine.isRunning())
            runFor(frame);
        // Throws if the routine ended without calling back, so a forgotten callback fails the test
        // instead of passing as false.
        return result.value();
    }

    QString transferCopy()
    {
        const QString path = db().createDBCopyForTransfer().value();
        EXPECT_TRUE(finish([&](auto done) { return DBController::prepareForTransfer(path, done); }));
        return path;
    }

    /// The bytes of a file that those statements make of `base`.
    QByteArray fileFrom(const QByteArray& base, const QString& statements)
    {
        const QString path = folder.filePath("crafted.db3");
        // An empty `base` works too, since SQLite takes an empty file for a new database. The path
        // is used again by each call, which is why callers get the bytes and not the path.
        writeFile(path, base);
        sql(path, statements);
        return contentsOf(path);
    }

    // ImportSave takes no path, so a cloud save must lie under exactly this name. A transferred
    // one is passed to setNewSave by path.
    QString receivedPath(Way way) const
    {
        return pathOf(way == Way::Cloud ? "questionsDB_Sync.db3" : "_questionsDB.db3");
    }

    bool takeReceived(Way way)
    {
        // The cloud import answers at once, while the transfer install is a routine that needs
        // frames to run.
        if (way == Way::Cloud)
            return db().ImportSave();
        return finish([&](auto done) { return db().setNewSave(receivedPath(way), done); });
    }
};

/// What must hold whichever way a save arrives.
class ReceivedSaveTest : public SaveFilesTest, public testing::WithParamInterface<Way> {
protected:
    QByteArray send()
    {
        // GetDatabaseBytes returns an archive, but the transfer copy is a plain file and is packed
        // here. Both are then unpacked, so that tests can edit either as a database.
        const QByteArray archive =
            GetParam() == Way::Cloud ? db().GetDatabaseBytes().value() : SaveArchive::pack(contentsOf(transferCopy()));
        return SaveArchive::unpack(archive).value();
    }

    bool receive(const QByteArray& file)
    {
        writeFile(receivedPath(GetParam()), file);
        return takeReceived(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(, ReceivedSaveTest, testing::Values(Way::Cloud, Way::Transfer),
                         [](const auto& test) { return test.param == Way::Cloud ? "Cloud" : "Transfer"; });

TEST_P(ReceivedSaveTest, GivesEverythingBackOnAnotherDevice)
{
    learnForAWhile();
    const QStringList original = everything();
    const QByteArray save = send();

    moveToNewDevice();
    // Progress of the new device's own, which must be gone afterwards: a save replaces and does
    // not merge.
    completeLesson(7);
    addToList(500);
    // Taken before the import on purpose: a reference held by other code must stay valid and show
    // the new progress.
    DBWordsWorker& keptWorker = ww();
    ASSERT_TRUE(receive(save));

    EXPECT_EQ(everything(), original);
    EXPECT_TRUE(keptWorker.isWordLiked("w23"));
    // The next word continues the saved lists in the second one, not the list that holds only this
    // device's word 500.
    EXPECT_EQ(addToList(112), FirstList + 1);
    // SQLite keeps no SQL text for the indexes it makes itself, so only declared ones count. A
    // transfer copy carries none of them, so they have to be there again after the install.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"), "7");
}

TEST_P(ReceivedSaveTest, AnOldSaveIsMigratedAndGetsTheRowsItLacks)
{
    ASSERT_TRUE(receive(fileFrom({}, OldProgressFile::SingleList + R"(
        INSERT INTO SettingsValues (key, intValue) VALUES ('Course', 7);
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10)
            INSERT INTO QuestionHistorys (QuestionId, QuestionLesson, QuestionCourse) SELECT 'renamed' || i, 3, 1 FROM n)")));

    EXPECT_TRUE(ww().findWord("w1")->examenated3);
    EXPECT_EQ(examWorker().getExamStars(5), 3);
    EXPECT_EQ(lw().getLessonTime(1), 312);
    EXPECT_EQ(specLessonWorker().getSpecWordsCount(FirstList + 5), 10);
    EXPECT_EQ(sw().getPlayerName(), "Ana");
    EXPECT_EQ(sw().getCourseNumber(), 2);

    // Missing words are filled in by lesson. The ten renamed rows already fill lesson 3, so its
    // shipped word w21 stays out and the total is still right.
    EXPECT_EQ(ww().getCountCourseWords(), WordCount);
    EXPECT_FALSE(ww().findWord("w21")) << "lesson 3 is full under other ids";
    EXPECT_EQ(lw().getLessonInfo(100)->course, 2);
    // Two courses with 13 exams each.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM ExamInfos"), "26");
    EXPECT_TRUE(favoritesWorker().isAllreadyInFavorites(UserInfo::BotServerId));
}

// A save whose first start time cannot be read gets the earliest date of its progress as it is taken, not only at the
// next start: until then, the time spent would be counted on a day that the statistics never show.
TEST_P(ReceivedSaveTest, AnUnreadableFirstStartTimeIsRebuiltAsTheSaveIsTaken)
{
    learnForAWhile();
    const QByteArray save =
        fileFrom(send(), "UPDATE SettingsValues SET dtValue='damaged' WHERE key='FirstStartTime';"
                         "INSERT INTO DateStates (dayNumber, spentSeconds, wordsLearned) VALUES (9, 600, 3)");

    moveToNewDevice();
    ASSERT_TRUE(receive(save));
    // The day of the row added above: the rebuilt start must not place recorded days in the
    // future.
    EXPECT_EQ(sw().getDayOfLearning(), 9);
    db().setSessionTime(60);
    // The 60 new seconds join the 600 already stored for day 9.
    EXPECT_EQ(sql("SELECT spentSeconds FROM DateStates WHERE dayNumber=9"), "660");
}

TEST_P(ReceivedSaveTest, ASaveFromANewerAppDoesNotHoldBackTheShippedFiles)
{
    // A map version ahead of this app must not survive the import, or the files shipped with the
    // app would be passed over.
    sw().setMapVersion("5.0.9");
    ASSERT_TRUE(receive(send()));
    EXPECT_EQ(sw().getMapVersion(), "");
}

TEST_P(ReceivedSaveTest, TheServersThatIssuedTheUsersStayThoseOfThisDevice)
{
    sw().setServerUserIssuer("duels.example");
    sw().switchServerUser("built-in a");
    const QByteArray save = send();

    moveToNewDevice();
    sw().setServerUserIssuer("duels.example");
    sw().setServerUserId(41);
    sw().setLoginMethod(Quorvin::LoginMethod::Email);
    sw().switchServerUser("built-in b");
    const std::vector<SettingsValue> ours = sw().getServerUsers();
    ASSERT_EQ(ours.size(), 3U);
    ASSERT_TRUE(receive(save));
    // The whole list stays, so the save's "built-in a" does not get in either.
    EXPECT_EQ(sw().getServerUsers(), ours);

    // Id and login method are kept for each issuer, so switching back finds the values set before
    // the switch to "built-in b".
    sw().switchServerUser("duels.example");
    EXPECT_EQ(std::pair(sw().getServerId(), sw().getLoginMethod()), std::pair(41, Quorvin::LoginMethod::Email));
}

TEST_P(ReceivedSaveTest, ABadSaveIsRefusedAndChangesNothing)
{
    // Made before any learning, so taking it would visibly change the progress. The last line
    // takes it after all, which shows that the refusals were due to the damage and left nothing
    // blocking.
    const QByteArray sound = send();
    QByteArray noise(40'960, 0);
    std::ranges::generate(noise, [] { return char(Random::bits()); });
    const std::map<std::string, QByteArray> saves{
        {"empty", {}},
        {"half", sound.first(sound.size() / 2)},
        {"short of its last bytes", sound.chopped(100)},
        {"random", noise},
        {"random after the first page", sound.first(4096) + noise},
        {"foreign", fileFrom({}, "CREATE TABLE recipes (name); INSERT INTO recipes VALUES ('soup')")},
        {"foreign under our names", fileFrom({}, "CREATE TABLE QuestionHistorys (a); CREATE TABLE SettingsValues (b)")},
        {"endless view",
         fileFrom(sound, "DROP TABLE DateStates; CREATE VIEW DateStates AS WITH RECURSIVE n(dayNumber) AS "
                         "(SELECT 1 UNION ALL SELECT dayNumber + 1 FROM n) SELECT * FROM n")},
        {"virtual table",
         fileFrom(sound, "DROP TABLE DateStates; CREATE VIRTUAL TABLE DateStates USING fts5(dayNumber)")},
        {"gigabytes by default values",
         fileFrom(sound, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9000) "
                         "INSERT INTO DateStates (dayNumber) SELECT i FROM n;"
                         "ALTER TABLE DateStates ADD padding DEFAULT '" +
                             QString(500'000, 'x') + "'")},
    };

    learnForAWhile();
    const QByteArray before = contentsOf(progressPath());
    // Making the sound save may have left a file in this place, and the first case needs it
    // missing.
    QFile::remove(receivedPath(GetParam()));
    EXPECT_FALSE(takeReceived(GetParam())) << "missing";
    for (const auto& [name, save] : saves) {
        EXPECT_FALSE(receive(save)) << name;
        // Compared inside EXPECT_TRUE, so that a failure does not print whole files.
        EXPECT_TRUE(contentsOf(progressPath()) == before) << name;
        EXPECT_FALSE(QFile::exists(pathOf("questionsDB_Migration.db3"))) << name;
    }
    EXPECT_TRUE(ww().isWordLiked("w23"));
    EXPECT_TRUE(receive(sound));
}

TEST_P(ReceivedSaveTest, NothingOfAHostileSchemaGetsThrough)
{
    learnForAWhile();
    const QStringList original = everything();
    // Ordered by name, as the order of creation may differ between two files.
    const QString schemaQuery = "SELECT sql FROM sqlite_master ORDER BY name";
    const QString schema = sql(schemaQuery);
    // The odd names would run as statements if pasted into SQL without quoting. The generated
    // column costs nothing in the file but 900 MB for each row that reads it. The trigger would
    // empty the words on any update of a lesson. The last two take the names of SQLite's own table
    // functions, so a query using those would read them instead.
    const QByteArray hostile = fileFrom(send(), R"sql(
        ALTER TABLE ExamInfos ADD "x""); DROP TABLE QuestionHistorys; --" DEFAULT 1;
        ALTER TABLE Favorites ADD huge AS (zeroblob(900000000));
        CREATE INDEX "a; DROP TABLE Favorites" ON ExamInfos (active);
        CREATE TRIGGER wipe AFTER UPDATE ON LessonProgreses BEGIN DELETE FROM QuestionHistorys; END;
        CREATE TABLE json_each (value);
        CREATE VIEW pragma_table_info AS SELECT 1 AS name)sql");

    moveToNewDevice();
    ASSERT_TRUE(receive(hostile));
    EXPECT_EQ(everything(), original);
    // Only rows come across: added columns, tables, views, indexes and triggers stay behind.
    EXPECT_EQ(sql(schemaQuery), schema);
}

TEST_P(ReceivedSaveTest, AFullDiskLeavesTheLearnersData)
{
    // Written while there is still room, so that taking the save is what fails.
    writeFile(receivedPath(GetParam()), send());
    learnForAWhile();
    const QByteArray before = contentsOf(progressPath());
    {
        // Lasts until the end of the block, so the checks after it run with a working disk again.
        const FullDisk disk(before.size() / 2);
        EXPECT_FALSE(takeReceived(GetParam()));
        EXPECT_FALSE(db().createDBCopyForTransfer());
        EXPECT_FALSE(db().GetDatabaseBytes());
    }
    EXPECT_TRUE(contentsOf(progressPath()) == before);
    EXPECT_TRUE(ww().isWordLiked("w23"));
}

TEST_F(SaveFilesTest, AnImportThatFailsAtTheLastTableRestoresTheOthers)
{
    // Leaves its copy where ImportSave looks for a save, so nothing has to be written for the
    // import below.
    ASSERT_TRUE(db().GetDatabaseBytes());
    learnForAWhile();
    // Makes the last table fail after the others have been replaced, so their old rows must come
    // back.
    sql("ALTER TABLE TutorialProgress DROP step");
    const QStringList before = everything();

    EXPECT_FALSE(db().ImportSave());
    EXPECT_EQ(everything(), before);
    // With the column back the same save is taken, so nothing else stood in its way.
    sql("ALTER TABLE TutorialProgress ADD step");
    EXPECT_TRUE(db().ImportSave());
}

TEST_F(SaveFilesTest, QuittingDuringAnInstallLeavesTheOldFile)
{
    const QString save = transferCopy();
    learnForAWhile();
    // The callback must not be called at all: the install is to be cut off by the restart, and
    // finishing within three frames would fail the test.
    db().startRoutine(db().setNewSave(save, [](bool) { FAIL(); }));
    runFor(3 * frame);
    restart();
    EXPECT_TRUE(ww().isWordLiked("w23"));
}

TEST_F(SaveFilesTest, TheTransferCopyHoldsOnlyWhatWasTouched)
{
    learnForAWhile();
    // The name holds "autoindex" like those of SQLite's own indexes, and a statement besides. The
    // index must still be dropped, by its quoted name.
    sql("CREATE INDEX \"odd autoindex; DROP TABLE Favorites\" ON ExamInfos (active)");
    const QString copy = transferCopy();

    EXPECT_EQ(copy, pathOf("12_5.0.0_" + Clock::utcNow().toString("dd-MM-yy-HH-mm-ss") + ".db3"));
    EXPECT_EQ(sql(copy, "SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"), "");
    EXPECT_EQ(sql(copy, "SELECT number FROM ExamInfos; SELECT COUNT(*) FROM LessonProgreses"), "5\n7");
    // Lesson 1 is outside the range because it was completed; of the lessons after it, just the
    // six words used by `learnForAWhile` remain.
    EXPECT_EQ(sql(copy, "SELECT group_concat(QuestionId) FROM QuestionHistorys WHERE QuestionLesson BETWEEN 2 AND 100"),
              "w11,w21,w22,w23,w31,w32");
    // A missing file must be reported through the callback, as `finish` throws without a report.
    EXPECT_FALSE(finish([&](auto done) { return DBController::prepareForTransfer(pathOf("gone.db3"), done); }));
}

TEST_F(SaveFilesTest, TheSummaryLeavesOutOnlyWhatCannotBeRead)
{
    learnForAWhile();
    sql("DROP TABLE CourseOpenedInfos");
    const auto summary = nlohmann::ordered_json::parse(db().getStrSave().toStdString());

    std::string keys;
    for (const auto& entry : summary.items())
        keys += entry.key() + ' ';
    // The dictionary keeps insertion order, so this fixes the order of the keys too. Only the
    // entry for opened courses, whose table was dropped, is absent.
    EXPECT_EQ(keys, "Version OS Device Platform opendLessons Account ServerId Session FirstStartTime ");
    EXPECT_EQ(summary["ServerId"], 12);
}

TEST(SaveArchive, RefusesWhatIsCutShortOrUnpacksToTooMuch)
{
    const QByteArray archive = SaveArchive::pack("a progress file");
    EXPECT_EQ(SaveArchive::unpack(archive), "a progress file");
    EXPECT_FALSE(SaveArchive::unpack(archive.chopped(1)));
    EXPECT_FALSE(SaveArchive::unpack({}));
    // The limit applies to the unpacked size, so one byte over it is refused however small the
    // archive is.
    EXPECT_FALSE(SaveArchive::unpack(SaveArchive::pack(QByteArray(SaveArchive::MaxSaveBytes + 1, 0))));
}
