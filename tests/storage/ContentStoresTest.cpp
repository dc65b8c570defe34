/*
 * Exercises the read-only content stores (words, dialogs, map, reminders, interface texts) and
 * then the files behind them. The first tests query the stores through their singletons and
 * compare the answers with the fixture's known content. The localization tests vary the device
 * language, the stored choice and the region. The file tests damage, mark or restamp the local
 * copies, restart the app and look at what is left on disk and which versions are recorded, so
 * there the order of quitting, writing and restarting matters.
 */
#include "engine/scene/Preferences.h"
#include "storage/StorageHooks.h"
#include "storage/StorageTest.h"
#include "storage/content/CheckIds.h"
#include "storage/content/Localization.h"
#include "storage/content/MapConfig.h"
#include "storage/content/PushConfig.h"
#include "storage/content/QuestionsConfig.h"

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

class ContentStoreTest : public StorageTest {
protected:
    static QuestionsConfig& content() { return QuestionsConfig::instance(); }
};

TEST_F(ContentStoreTest, FindsCourseWordsAndListWordsById)
{
    // Listing word 3 makes a second entry, w3_special, in the first list, beside the course word
    // w3. Word 4 is not listed, so the OrNull lookup comes back empty for it, while the plain
    // lookup still hands out some existing word.
    addToList(3);
    EXPECT_EQ(content().getQuestionById("w3").level_number, 1);
    EXPECT_EQ(content().getQuestionById("w3_special").level_number, FirstList);
    EXPECT_FALSE(content().getQuestionByIdOrNull("w4_special"));
    EXPECT_TRUE(content().getQuestionById("w4_special").questionId.startsWith('w'));

    // Leaving out w1 brings the lesson down to nine words. The other id matches nothing, but its
    // apostrophe has to get through the query intact.
    EXPECT_THAT(content().getQuestionByLesson(1, {"w1", "it's"}, 10), SizeIs(9));
    EXPECT_THAT(content().getAllCategoryes(), ElementsAre("travel", "food"));
    EXPECT_EQ(content().questionsCountInCategory("travel"), 30);

    // With every base word but the last passed in as excluded, the random pick has one candidate
    // left, which makes its result predictable.
    std::vector<Question> allButOne = content().getAllBaseWords();
    allButOne.pop_back();
    EXPECT_EQ(content().getRandomQuestion(allButOne).questionId, wordId(WordCount));
}

TEST_F(ContentStoreTest, DistractorsShareTheCourseAndWherePossibleThePartOfSpeech)
{
    const Question verb = content().getQuestionById("w600");
    const std::vector<Question> variants = content().getVariantsFor(verb);
    ASSERT_THAT(variants, SizeIs(4));
    // The asked word itself comes first, followed by three distractors.
    EXPECT_EQ(variants[0], verb);
    EXPECT_THAT(variants, Each(AllOf(Field(&Question::chapter, 2), Field(&Question::part_of_speach, "verb"))));

    // Here only the chapter is required of all four: w2 comes right after the asked word, and the
    // remaining places may go to words of another part of speech.
    const std::vector<Question> rare = content().getVariantsFor(content().getQuestionById("w1"));
    ASSERT_THAT(rare, SizeIs(4));
    EXPECT_EQ(rare[1].questionId, "w2");
    EXPECT_THAT(rare, Each(Field(&Question::chapter, 1)));

    // A question without a chapter or part of speech, having nothing to match on, must still get a
    // full set of four.
    EXPECT_THAT(content().getVariantsFor({.questionId = "typed"}), SizeIs(4));
}

TEST_F(ContentStoreTest, RandomPicksFollowTheSeed)
{
    // Reseeding before each draw makes the result depend on the seed alone; otherwise the second
    // draw with 4 would carry on the sequence of the first.
    const auto pick = [](int seed) {
        Random::seed(seed);
        return content().getRndQuestionsByChapter(1, 5);
    };
    EXPECT_EQ(pick(4), pick(4));
    EXPECT_NE(pick(4), pick(5));
}

TEST_F(ContentStoreTest, StreamsWordsInOneLanguage)
{
    int count = 0;
    // The words must arrive in order, word1, word2 and so on, and the count after the loop shows
    // that the stream did not stop early.
    for (const QuestionEnOnly& word : content().getWordsLesson())
        ASSERT_EQ(word.question(), "word" + QString::number(++count));
    EXPECT_EQ(count, WordCount);
    EXPECT_EQ(content().getWordsLessonNative("ru").next()->question(), "слово1");
    // Text that is not a plain language code gives an empty sequence at the first call, not an
    // extra column in the query.
    EXPECT_FALSE(content().getWordsLessonNative("en, 1 AS x").next());
}

TEST_F(ContentStoreTest, ReadsDialogsTheMapAndReminders)
{
    EXPECT_EQ(content().getDialogRoleName("cafe"), "waiter");
    EXPECT_EQ(content().getLastDialogStep("cafe")->step, 2);
    EXPECT_FALSE(content().getDialogStep("taxi", 2));
    EXPECT_EQ(content().getRandomDialogNot("taxi")->getEnWordFromText(), "tea");

    const MapConfig& map = MapConfig::instance();
    EXPECT_EQ(map.getLevelForCourse(2).front().stage_number, 51);
    EXPECT_FALSE(map.getLevel(101));
    // An empty rank and an unknown one both fall back to lesson 30; the known ranks lead further
    // on.
    for (const auto& [rank, lesson] :
         std::vector<std::pair<QString, int>>{{"", 30}, {"unknown", 30}, {"rank_1", 60}, {"rank_3", 99}}) {
        sw().setRankId(rank);
        EXPECT_EQ(map.getNextLevelWithRank(), lesson);
    }

    EXPECT_EQ(PushConfig::instance().getAllPushesParam().at(0).repeats, 10);
}

TEST_F(ContentStoreTest, RenamedWordsAreFoundAndGivenTheirHistoryBack)
{
    ww().setWordLiked("w12", true);
    // The history row now carries an id that the content does not have, as if the word had been
    // renamed since. The like is set first so that there is something to give back.
    ww().updateQuestionId("w12", "old");
    CheckIds::Check2();
    EXPECT_TRUE(log.contains("Count = 1000\n\"old\", "));

    // The check is a routine and advances only while frames run, hence the short run before the
    // like is looked for under w12.
    db().startRoutine(DBController::checkDBValid());
    runFor(0.2);
    EXPECT_TRUE(ww().isWordLiked("w12"));
}

class LocalizationTest : public StorageTest {};

TEST_F(LocalizationTest, TheDeviceDecidesUntilTheLearnerHasChosen)
{
    // Sets the device language, restarts so that it is read afresh, and yields the interface
    // language and the native language in one string. "en needSelect" thus means English texts
    // with the native language still to be chosen.
    const auto languagesOn = [this](QLocale::Language device) {
        options.systemLanguage = device;
        restart();
        return sw().UI_Lang() + ' ' + sw().getNativeLanguage();
    };
    EXPECT_EQ(languagesOn(QLocale::Polish), "en needSelect");
    EXPECT_EQ(languagesOn(QLocale::NorwegianBokmal), "en needSelect");
    EXPECT_EQ(languagesOn(QLocale::Ukrainian), "ru ru");
    Localization::SetLang(ShortLang::es, false);
    // After an explicit choice the device no longer counts: a Portuguese device keeps "es es".
    EXPECT_EQ(languagesOn(QLocale::Portuguese), "es es");
}

TEST_F(LocalizationTest, AMissingTextShowsItsKey)
{
    Localization::SetLang(ShortLang::es, false);
    EXPECT_EQ(Localization::Localize("str_yes"), "Sí");
    EXPECT_EQ(Localization::Localize("str_it's", "en"), "It's");
    // The text exists in English but not in Spanish, and the key is shown instead of the English
    // text.
    EXPECT_EQ(Localization::Localize("str_it's"), "str_it's");
    EXPECT_EQ(Localization::Localize("str_absent"), "str_absent");
    EXPECT_EQ(Localization::Localize({}), "");
}

TEST_F(LocalizationTest, OnlyTheFourCodesNameAColumn)
{
    // Were this used as a column expression, the key would be joined to the text, as in
    // "Yesstr_yes". An unknown code falls back to English, or to Russian once the region hook
    // answers true.
    sw().setUI_Lang("pt || str_key");
    EXPECT_EQ(Localization::Localize("str_yes"), "Yes");
    StorageHooks::isRuRegion.fill([] { return true; });
    EXPECT_EQ(Localization::Localize("str_yes", "es || str_key"), "Да");
}

class DatabaseFilesTest : public StorageTest {
protected:
    const QStringList copies{"Questions.db3", "Lines.db3", "map_config.db3", "push_config.db3"};

    // Asking for an instance opens its file. Lines.db3 has no call here because the start already
    // makes that copy, as its recorded version in the full disk test shows.
    static void openAll()
    {
        QuestionsConfig::instance();
        MapConfig::instance();
        PushConfig::instance();
    }

    // Same order as in the list of copies: words, texts, map, reminders. The comparison with
    // ElementsAre relies on it.
    static QStringList storedVersions()
    {
        return {Preferences::getString("QuestionsVersion"), sw().getLocalVersion(), sw().getMapVersion(),
                sw().getPushVersion()};
    }

    /// Leaves a mark in each copy that a renewal would take away.
    void markCopies()
    {
        for (const QString& file : copies)
            sql(pathOf(file), "CREATE TABLE marked (x)");
    }

    // Counts the copies that still hold the marker table: 4 means that none was renewed, 0 that
    // all were.
    int markedCopies() const
    {
        return std::ranges::count_if(copies, [this](const QString& file) {
            return sql(pathOf(file), "SELECT COUNT(*) FROM sqlite_master WHERE name='marked'") == "1";
        });
    }

    /// Makes the copies look like those of a build whose shipped files differed.
    void stampCopiesOfAnotherBuild()
    {
        // The stamp sits in the header of the SQLite file, so changing it leaves the tables, and
        // the marks with them, in place.
        for (const QString& file : copies)
            sql(pathOf(file), "PRAGMA user_version = 12345");
    }
};

// Every build may carry the same version: what renews a copy is a change of the shipped file, told by its stamp.
TEST_F(DatabaseFilesTest, CopiesAreRenewedOnlyWhenTheShippedFileChanges)
{
    openAll();
    markCopies();
    writeFile(pathOf("questionsDB_Sync.db3"), "left over");
    restart();
    openAll();
    EXPECT_EQ(markedCopies(), 4);
    EXPECT_FALSE(QFile::exists(pathOf("questionsDB_Sync.db3")));

    const QStringList versions = storedVersions();
    // A new app version alone renews nothing, and the recorded versions stay at that of the build
    // which made the copies.
    options.version = "5.0.10";
    restart();
    openAll();
    EXPECT_EQ(markedCopies(), 4);
    EXPECT_EQ(storedVersions(), versions);
    EXPECT_FALSE(log.contains("Localization remove old db"));

    stampCopiesOfAnotherBuild();
    restart();
    openAll();
    EXPECT_EQ(markedCopies(), 0);
    EXPECT_THAT(storedVersions(), Each("5.0.10"));
    EXPECT_EQ(QDir(options.dataFolder).entryList({"*.unreadable-*"}), QStringList());
    EXPECT_TRUE(log.contains("Localization remove old db, old version = 5.0.0 new version = 5.0.10"));
}

TEST_F(DatabaseFilesTest, AFailedRenewalKeepsTheOldCopyAndItsVersion)
{
    openAll();
    markCopies();
    stampCopiesOfAnotherBuild();
    // Records the shipped progress rows as already merged for 5.1.0, so that the start has no need
    // of the progress file in the missing folder.
    Preferences::setString("QuestionHistorys", "5.1.0");
    options.version = "5.1.0";
    options.shippedFolder = folder.filePath("missing");
    restart();
    openAll();

    EXPECT_EQ(markedCopies(), 4);
    EXPECT_THAT(storedVersions(), Each("5.0.0"));
    EXPECT_TRUE(log.contains("cannot be read"));
}

TEST_F(DatabaseFilesTest, AFullDiskLeavesNoHalfCopiedFile)
{
    const QStringList before = QDir(options.dataFolder).entryList();
    {
        const FullDisk disk(1000);
        // Without a copy, the shipped files are read in their place.
        EXPECT_FALSE(QuestionsConfig::instance().getQuestionByLesson(1).empty());
        EXPECT_GT(MapConfig::instance().levelsCount(), 0);
    }
    EXPECT_EQ(QDir(options.dataFolder).entryList(), before);
    EXPECT_THAT(storedVersions(), ElementsAre("", "5.0.0", "", ""));

    quit();
    QFile::remove(progressPath());
    {
        const FullDisk disk(1000);
        EXPECT_ANY_THROW(Scene::add<DBController>()->Init());
    }
    EXPECT_FALSE(QFile::exists(progressPath()));
}

// A kill between moving a journal and its file leaves the journal alone under the name set aside. The next file set
// aside takes that name, and the journal, which belongs to neither, is gone.
TEST_F(DatabaseFilesTest, AJournalLeftAloneBySettingAsideIsRemoved)
{
    for (const QString file : {"Lines.db3", "questionsDB.db3"}) {
        SCOPED_TRACE(file.toStdString());
        quit();
        writeFile(pathOf(file), QByteArray(5000, 'x'));
        // SQLite takes a file of this name for the rollback journal of the database beside it, so
        // the leftover would be paired with the next file set aside as number 1.
        writeFile(pathOf(file + ".unreadable-1-journal"), QByteArray(4096, 'j'));
        restart();
        EXPECT_EQ(db().WordsCount(), WordCount);
        EXPECT_EQ(Localization::Localize("str_yes"), "Yes");
        EXPECT_EQ(QDir(options.dataFolder).entryList({file + ".unreadable-*"}), QStringList{file + ".unreadable-1"});
        EXPECT_EQ(contentsOf(pathOf(file + ".unreadable-1")), QByteArray(5000, 'x'));
    }
}

TEST_F(DatabaseFilesTest, AnUnreadableProgressFileIsSetAsideAndTheAppStarts)
{
    EXPECT_EQ(db().setAsideProgressPath(), "");
    const QByteArray sound = contentsOf(progressPath());
    // Same length as the sound file, with 8192 bytes in the middle replaced, so the header still
    // looks right.
    QByteArray overwritten = sound;
    overwritten.replace(sound.size() / 2, 8192, QByteArray(8192, 'x'));

    std::map<QString, QByteArray> setAside;
    // The cases are no database at all, a file cut in half, one overwritten inside, and an empty
    // one, which SQLite by itself would accept as a new database.
    for (const QByteArray& damaged :
         {QByteArray(5000, 'x'), sound.first(sound.size() / 2), overwritten, QByteArray()}) {
        quit();
        writeFile(progressPath(), damaged);
        restart();
        EXPECT_EQ(db().WordsCount(), WordCount);
        setAside[db().setAsideProgressPath()] = damaged;
    }

    // The map is keyed by path, so four entries prove that no file set aside took the name of an
    // earlier one.
    EXPECT_THAT(setAside, SizeIs(4));
    for (const auto& [path, bytes] : setAside)
        EXPECT_TRUE(QFile::exists(path) && contentsOf(path) == bytes) << path.toStdString();
}
