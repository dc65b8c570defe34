/*
 * Plays through everything a learner does with words outside the lessons: finding them in the
 * map's search box, translating them, collecting them in six lists of their own and practising
 * those. Course words are answered from the local index, and the fake cloud service stands in for
 * anything else, so an empty list of its requests proves that an answer came from home. The cloud
 * settings must be added before the start, and searches wait until the index is built. Words added
 * by any route end in the same lists, whose counts the tests read directly.
 */
#include "engine/ui/Controls.h"
#include "learning/tutorial/TutorialController.h"
#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "support/AppTest.h"
#include "support/ExercisePlayer.h"
#include "support/FakeTranslationService.h"
#include "support/SearchIndex.h"
#include "support/SeriesStarter.h"
#include "support/fakes/FakeSpeechRecognizer.h"
#include "ui/UIManager.h"
#include "vocabulary/card/WordStatisticPopup.h"
#include "vocabulary/search/SearchWordsController.h"
#include "vocabulary/search/TranslationVariants.h"
#include "vocabulary/search/WordIndex.h"
#include "vocabulary/translator/TranslatorWin.h"

#include <QElapsedTimer>

namespace {

// Names the search field on the map for app.type and app.text.
constexpr auto box = "wordSearch/inputField";

class VocabularyJourney : public AppTest {
protected:
    // Starts the app, so settings have to be added before this call. It returns only when the
    // index is ready, and a search right after it cannot miss a word for being early.
    void startOnMap()
    {
        app.seedReturningLearner();
        app.start();
        dismissNotice();
        waitForSearchIndex(app);
    }

    /// A learner with a due lesson is told of it first.
    void dismissNotice()
    {
        if (app.currentWindow() == "TextPopUp")
            app.tap("okButton");
    }

    /// Closes the result and the offer of an account that may follow it.
    void closeResult()
    {
        // The order matters: the offer of an account comes into view only after the result has
        // been closed.
        if (app.currentWindow() == "ResultWin")
            app.tap("okButton");
        if (app.currentWindow() == "RegisterPopup")
            app.back();
    }

    void openLists()
    {
        UIManager::Show(WindowType::WindowTypeSpecLessons);
        app.settle();
    }

    /// The result rows, top to bottom.
    std::vector<Node> rowNodes() const
    {
        std::vector<Node> found = app.findAll("searchWordElem");
        // World coordinates grow upwards, so the greatest y is the topmost row.
        std::ranges::sort(found, std::ranges::greater(), [](const Node& row) { return row.worldPosition().y; });
        return found;
    }

    /// The first line of each result row, top to bottom.
    QStringList rows() const
    {
        QStringList lines;
        for (const Node& row : rowNodes())
            lines << Label(row.find("txtEn")).plainText();
        return lines;
    }

    /// Taps the result row and waits for the toast that tells of it to go.
    void add(const Node& row)
    {
        app.tap(row);
        // Waiting also keeps this toast from being taken for that of a later step.
        app.runUntil([this] { return !app.sees("TopInfoPopup"); });
    }

    // The box is at rest only if all three controls agree: plsImg is back, and both clsBtn and
    // touchCatcher are gone.
    bool isIdle() const { return app.sees("plsImg") && !app.sees("clsBtn") && !app.sees("touchCatcher"); }

    // The app asks it only if a test has added cloud.settings(); without them no translation
    // service is set up.
    FakeTranslationService cloud;
};

} // namespace

TEST_F(VocabularyJourney, SearchBoxListsCourseWordsAndAddsTheTappedOne)
{
    app.settings << cloud.settings();
    startOnMap();
    ASSERT_TRUE(isIdle());

    // Two letters are fewer than the three the index works with, so nothing is listed, yet the box
    // counts as in use.
    app.type(box, "ca");
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(app.sees("clsBtn"));

    app.type(box, "cat");
    ASSERT_FALSE(rows().isEmpty());
    // A row is the word, two blanks and more text. The blanks in the comparison rule out longer
    // words that merely begin with "cat".
    EXPECT_TRUE(rows().front().startsWith("cat  "));
    EXPECT_TRUE(app.log.contains("exact str = cat"));
    EXPECT_FALSE(isIdle());

    add(rowNodes().front());
    EXPECT_EQ(Image(app.find("searchWordElem/icon")).sprite(), "icon_check");
    // The word went into the first of the six lists.
    EXPECT_EQ(specLessonWorker().getSpecWordsCount(DBSpecLessonWorker::SpecLessonFirstNumber), 1);

    // Rows of the native text find the same word, and tapping it again keeps one copy.
    app.type(box, "кошка");
    ASSERT_FALSE(rows().isEmpty());
    add(rowNodes().front());
    EXPECT_EQ(specLessonWorker().getAllSpecWordsCount(), 1);

    app.tap("clsBtn");
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(app.text(box), "");
    // Both texts were exact hits among the course words, so the cloud was not asked.
    EXPECT_TRUE(cloud.requests().empty());
}

TEST_F(VocabularyJourney, SearchBoxPutsAWordFirstForEachSenseOfItsTranslation)
{
    app.settings << cloud.settings();
    startOnMap();
    // "есть, кушать": the first sense is also inside "шесть", "честь" and "месть".
    for (const QString sense : {"есть", "кушать"}) {
        app.type(box, sense);
        ASSERT_FALSE(rows().isEmpty()) << qPrintable(sense);
        // The first row must be the verb itself, not a word whose translation merely contains
        // these letters.
        EXPECT_TRUE(rows().front().startsWith("to eat  ")) << qPrintable(rows().join(" | "));
    }
    EXPECT_TRUE(cloud.requests().empty()) << "a sense is an exact hit";
}

TEST_F(VocabularyJourney, SearchBoxAddsATranslationOnlyForTheTextStillShown)
{
    app.settings << cloud.settings();
    startOnMap();
    cloud.knows("en", {"Кошка"});

    // The capital keeps the course word from being an exact hit, so the cloud is asked as well.
    app.type(box, "Cat");
    // The local rows come at once and are kept to tell them from the one the cloud adds.
    const QStringList local = rows();
    ASSERT_FALSE(local.isEmpty());
    EXPECT_TRUE(local.front().startsWith("cat  "));
    // The cloud's answer arrives later as one more row, below the local ones.
    app.runUntil([&] { return rows().size() == local.size() + 1; });
    EXPECT_EQ(rows().back(), "Cat");
    EXPECT_EQ(cloud.lastBody()["q"], "Cat");

    // The request carries the trimmed text, which the field no longer shows.
    app.type(box, "Cat ");
    app.runFor(2);
    // Two seconds leave time for the reply, which must be dropped as the field now holds another
    // text.
    EXPECT_EQ(rows(), local);

    app.type(box, "Cat");
    app.runUntil([&] { return rows().size() == local.size() + 1; });
    add(rowNodes().back());
    // A word known only from the cloud can be put into a list just like a course word.
    EXPECT_EQ(specLessonWorker().getAllSpecWordsCount(), 1);
    EXPECT_EQ(Image(rowNodes().back().find("icon")).sprite(), "icon_check");
    app.type(box, "");
    EXPECT_TRUE(isIdle());
}

TEST_F(VocabularyJourney, OnAnEnglishPhoneTheSearchBoxFindsTheChosenLanguageAtOnceAndAfterAChange)
{
    app.settings << cloud.settings();
    app.options.systemLanguage = QLocale::English;
    app.start();
    // The device language is English, so the app cannot take the learner's own language from it
    // and asks.
    ASSERT_EQ(app.currentWindow(), "ChangeLangPopup");
    app.tap("pt");
    app.tap("intermidButton");
    app.runFor(1);
    // The map's first tutorial is put aside: where it leads is not the point here.
    TutorialController::CloseActiveTutorial();
    app.settle();
    ASSERT_EQ(app.currentWindow(), "MainWin");

    // Typed while the words of the language just chosen may still be on their way.
    app.type(box, "cachorro");
    app.runUntil([this] { return !rows().isEmpty(); }, 10);
    EXPECT_TRUE(rows().front().startsWith("dog  ")) << qPrintable(rows().join(" | "));

    UIManager::Show(WindowType::WindowTypeProfile);
    app.settle();
    app.tap("languageButton");
    app.tap("es");
    while (app.currentWindow() == "ProfileWin")
        app.back();
    app.type(box, "perro");
    app.runUntil([this] { return !rows().isEmpty(); }, 10);
    // The index has to follow the change of language while the app runs; there is no restart
    // between the two searches.
    EXPECT_TRUE(rows().front().startsWith("dog  ")) << qPrintable(rows().join(" | "));
    EXPECT_TRUE(cloud.requests().empty()) << "both words are course words";
}

TEST_F(VocabularyJourney, SearchBoxSurvivesHostileInput)
{
    // With no translation service set up, the cloud row fails quietly.
    startOnMap();
    // The texts try different things: blanks alone, great length, characters of two code units
    // each, quotes and brackets, a path, and colour markup.
    for (const QString& text : {QString("   "), QString(10'000, 'a'), QString("😀😀😀"), QString(R"("'<b>x</b>)"),
                                QString("../../etc"), QString("<color=#ff0000ff>red")}) {
        app.type(box, text);
        app.runFor(1);
        EXPECT_EQ(app.text(box), text);
    }
    app.type(box, "<b>red");
    app.runFor(1);
    // The rows are read as plain text, into which no typed tag may have found its way.
    for (const QString& row : rows())
        EXPECT_FALSE(row.contains("<b>")) << qPrintable(row);
    EXPECT_EQ(specLessonWorker().getAllSpecWordsCount(), 0);
}

namespace {

// One case: the learner's native language, the text typed, and the English word that must be among
// the hits.
struct Finding {
    const char* language;
    const char* typed;
    const char* word;
};

class SearchFinds : public AppTest, public testing::WithParamInterface<Finding> {};

} // namespace

TEST_P(SearchFinds, TheWord)
{
    const Finding finding = GetParam();
    app.seedReturningLearner();
    // SearchVariants is given no language, so the native one has to be set before the start.
    app.seed([&] { sw().setNativeLanguage(finding.language); });
    app.start();
    waitForSearchIndex(app);

    QStringList found;
    for (const Question& word : SearchWordsController::instance().SearchVariants(finding.typed))
        found << word.question_en;
    // Only presence is asked for, not the place in the list, since a loose search may rank other
    // words higher.
    EXPECT_TRUE(found.contains(finding.word)) << qPrintable(found.join(", "));
}

// The cases are the beginning of a word, a slip in its last letter, a longer form than the course
// has, and three translations in unusual case.
INSTANTIATE_TEST_SUITE_P(VocabularyJourney, SearchFinds,
                         testing::Values(Finding{"ru", "hou", "house"}, Finding{"ru", "housr", "house"},
                                         Finding{"ru", "books", "book"}, Finding{"ru", "КоШкА", "cat"},
                                         Finding{"es", "PERRO", "dog"}, Finding{"pt", "Cachorro", "dog"}));

namespace {

class EveryTranslation : public AppTest, public testing::WithParamInterface<const char*> {};

/// Runs of three characters lead to a text, and those across a blank or a comma do not: "ух ты" has none.
bool hasIndexedRun(const QString& text)
{
    // The bound keeps each run inside the text, so a text under three characters is never entered
    // and has none. "ух ты" gives "ух ", "х т" and " ты", each with a blank, hence false; "есть"
    // succeeds with its first run, "ест".
    for (qsizetype i = 0; i + WordIndex::trigramLength <= text.size(); ++i) {
        const QStringView run = QStringView(text).sliced(i, WordIndex::trigramLength);
        if (!run.contains(u' ') && !run.contains(u','))
            return true;
    }
    return false;
}

// Compares ids and not texts, as different words may share a translation.
bool holds(const std::vector<Question>& found, const Question& word)
{
    return std::ranges::any_of(found, [&](const Question& hit) { return hit.questionId == word.questionId; });
}

} // namespace

// A translation may list several senses ("есть, кушать"); each of them is the word as much as the whole.
TEST_P(EveryTranslation, FindsItsWordByEachSense)
{
    const QString language = GetParam();
    app.seedReturningLearner();
    app.seed([&] { sw().setNativeLanguage(language); });
    app.start();
    waitForSearchIndex(app);

    const SearchWordsController& search = SearchWordsController::instance();
    int senses = 0;
    int listingSeveral = 0;
    QStringList missed;
    for (const Question& word : QuestionsConfig::instance().getAllBaseWords()) {
        // In lower case, because an exact hit depends on case: a typed "Cat" is no exact hit for
        // "cat".
        const QStringList variants = translationVariants(word.questionLang(language).toLower());
        // Adds one for each word that has more than one sense.
        listingSeveral += variants.size() > 1;
        for (const QString& variant : variants) {
            // The index cannot lead to such a sense, so it is not counted as missed.
            if (!hasIndexedRun(variant))
                continue;
            ++senses;
            const std::vector<Question> exact = search.SearchExact(variant, language);
            // The look-up stops at three words, and a few senses are shared by more.
            const bool isFull = exact.size() == 3 && std::ranges::all_of(exact, [&](const Question& hit) {
                                    return translationVariants(hit.questionLang(language).toLower()).contains(variant);
                                });
            if (!holds(exact, word) && !isFull)
                missed << "exact " + variant;
            // The wider search gets no such allowance: it must hold the word even when the exact
            // one is full.
            if (!holds(search.SearchVariants(variant), word))
                missed << "listed " + variant;
        }
    }
    // Misses are gathered and reported together, so one run shows all the senses that fail.
    EXPECT_THAT(missed, testing::IsEmpty()) << missed.size() << " of " << senses;
    // Guards the test itself: if the translations were no longer split into senses, the loop would
    // pass while checking much less.
    EXPECT_GT(listingSeveral, 150);
}

INSTANTIATE_TEST_SUITE_P(VocabularyJourney, EveryTranslation, testing::Values("ru", "es", "pt"));

TEST_F(VocabularyJourney, ExactSearchPutsTheSameTextBeforeAStem)
{
    startOnMap();
    const std::vector<Question> hits = SearchWordsController::instance().SearchExact("evening", "en");
    ASSERT_FALSE(hits.empty());
    // Only the first place is fixed; words that share the stem may follow.
    EXPECT_EQ(hits.front().question_en, "evening");
    // "red" is English, so a Spanish search for it finds nothing.
    EXPECT_TRUE(SearchWordsController::instance().SearchExact("red", "es").empty());
    EXPECT_FALSE(SearchWordsController::instance().SearchExact("red", "en").empty());
}

namespace {

class TranslatorJourney : public VocabularyJourney {
protected:
    // Leaves the translator open with an empty field, in its first direction, from English to the
    // native language. A test that needs the sample text must not use it, because the last tap
    // clears that.
    void openTranslator()
    {
        app.settings << cloud.settings();
        startOnMap();
        UIManager::Show(WindowType::WindowTypeTranslator);
        app.settle();
        // The first visit shows how plates work on a sample; it is passed by.
        while (app.currentWindow() != "TranslatorWin")
            app.back();
        app.tap("clearBtn");
    }

    void translate(const QString& text)
    {
        // What was read last is cleared away first.
        if (!app.sees("inputField"))
            app.tap("clearBtn");
        app.type("inputField", text);
        app.pressEnter();
        // Gives a cloud reply time to arrive. It also means that a test of a request still under
        // way cannot use this helper.
        app.runFor(1);
    }

    /// The plates under a label, by their rectangles on the canvas.
    std::vector<QRectF> plates() const
    {
        std::vector<QRectF> found;
        for (const Node& plate : app.findAll("WordLightBack"))
            found.push_back(rectOf(plate.worldPosition(), plate.size()));
        return found;
    }

    /// The areas that the characters of `word` take in the label.
    std::vector<QRectF> areasOf(const QString& path, const QString& word) const
    {
        const Label label(app.find(path));
        // Finds the first occurrence only, so a word to be checked should not also appear earlier
        // inside another one.
        const qsizetype start = label.plainText().indexOf(word);
        EXPECT_GE(start, 0) << qPrintable(word);
        // Areas are measured from the label's top left corner, while its position is its centre,
        // so half the width is taken off and half the height added.
        const Vec2 corner = label.worldPosition() + Vec2{-label.width() / 2, label.height() / 2};
        std::vector<QRectF> found;
        // A text that runs over several lines gives an area for each line.
        for (const Label::Area& area : label.characterAreas(int(start), int(word.size()))) {
            const Vec2 position = corner + area.position;
            // QRectF counts y downwards and the canvas upwards, hence the sign.
            found.push_back(QRectF(position.x, -position.y, area.size.x, area.size.y));
        }
        return found;
    }

    // Turns a centre and a size into a rectangle with y pointing down, the same system areasOf
    // uses. A centre of (10, 20) and a size of (4, 6) give left 8 and top -23, with the bottom at
    // -17.
    static QRectF rectOf(Vec2 centre, Vec2 size)
    {
        return QRectF(centre.x - size.x / 2, -(centre.y + size.y / 2), size.x, size.y);
    }

    /// Whether some plate covers the area, widthwise exactly and heightwise around it.
    bool isPlated(const QRectF& area) const
    {
        // Allows for rounding in the layout: a plate 100.4 wide still fits an area of 100, one of
        // 101 does not.
        constexpr double slack = 0.5;
        return std::ranges::any_of(plates(), [&](const QRectF& plate) {
            return std::abs(plate.left() - area.left()) < slack && std::abs(plate.width() - area.width()) < slack &&
                   plate.top() <= area.top() + slack && plate.bottom() >= area.bottom() - slack;
        });
    }
};

} // namespace

TEST_F(TranslatorJourney, ACourseWordIsTranslatedAtHomeAndItsPlateAddsIt)
{
    openTranslator();
    translate("window");
    EXPECT_EQ(app.text("resultLabel"), "окно");
    // The word is in the course, so the translation comes without the cloud.
    EXPECT_TRUE(cloud.requests().empty());
    // One word typed means one plate; the tap below could not tell several apart by name.
    ASSERT_EQ(plates().size(), 1u);
    for (const QRectF& area : areasOf("inputLabel", "window"))
        EXPECT_TRUE(isPlated(area));

    app.tap("WordLightBack");
    ASSERT_EQ(app.currentWindow(), "AddNewWordPopup");
    app.tap("addToSpecLesson");
    EXPECT_EQ(specLessonWorker().getAllSpecWordsCount(), 1);
}

TEST_F(TranslatorJourney, EachSenseOfACourseWordIsTranslatedAtHome)
{
    openTranslator();
    // Turns the window to translate from the native language into English.
    app.tap("changeDirectionBtn");
    for (const QString sense : {"есть", "кушать"}) {
        translate(sense);
        // The translator gives the bare verb, whereas the search box lists the same word as "to
        // eat".
        EXPECT_EQ(app.text("resultLabel"), "eat") << qPrintable(sense);
    }
    EXPECT_TRUE(cloud.requests().empty());
}

TEST_F(TranslatorJourney, TheLanguageChosenAtTheFirstStartAndLaterIsFoundWithoutARestart)
{
    app.settings << cloud.settings();
    // A device in English leaves the learner's own language to the pop-up on the map.
    app.options.systemLanguage = QLocale::English;
    app.start();
    ASSERT_EQ(app.currentWindow(), "ChangeLangPopup");
    app.tap("ru");
    ASSERT_EQ(app.currentWindow(), "ChoiseLevelPopup");
    app.tap("intermidButton");
    app.settle();

    UIManager::Show(WindowType::WindowTypeTranslator);
    app.settle();
    while (app.currentWindow() != "TranslatorWin")
        app.back();
    app.tap("changeDirectionBtn");
    translate("вода");
    // The words of the language just chosen may still be loading, so the result can come later
    // than the second translate allows.
    app.runUntil([this] { return !app.text("resultLabel").isEmpty(); }, 10);
    EXPECT_EQ(app.text("resultLabel"), "water");

    UIManager::Show(WindowType::WindowTypeProfile);
    app.settle();
    app.tap("languageButton");
    app.tap("es");
    app.back();
    ASSERT_EQ(app.currentWindow(), "TranslatorWin");
    // The window under the profile has to take over the new language by itself, and it keeps its
    // direction, from the native language to English.
    EXPECT_EQ(app.text("fromLang"), localize("str_Language_es"));
    translate("agua");
    app.runUntil([this] { return !app.text("resultLabel").isEmpty(); }, 10);
    EXPECT_EQ(app.text("resultLabel"), "water");
    EXPECT_TRUE(cloud.requests().empty()) << "both words are course words";
}

TEST_F(TranslatorJourney, ACloudReplyIsPlatedWordByWordOverItsLines)
{
    // Long enough to need more than one line in the result label.
    const QString reply = "A squall is a heavy shower of rain that comes with thunder and a strong wind over the sea";
    openTranslator();
    app.tap("changeDirectionBtn");
    // The first argument is the language translated from, as the source in the request body shows.
    cloud.knows("ru", {reply});
    translate("шквал");
    EXPECT_EQ(cloud.lastBody()["source"], "ru");
    EXPECT_EQ(cloud.lastBody()["target"], "en");
    // The service key may appear neither in the path of the request nor in the log.
    EXPECT_FALSE(cloud.requests().front().path.contains(FakeTranslationService::key));
    EXPECT_FALSE(app.log.contains(FakeTranslationService::key));
    app.runFor(2);
    EXPECT_EQ(app.text("resultLabel").trimmed(), reply);

    const std::vector<QRectF> lines = areasOf("resultLabel", reply);
    // One area per line, so more than one proves the wrap; otherwise plates on later lines would
    // go unchecked.
    ASSERT_GT(lines.size(), 1u) << "the reply should wrap";
    for (const QString& word : {"heavy", "thunder", "strong", "sea"}) {
        for (const QRectF& area : areasOf("resultLabel", word))
            EXPECT_TRUE(isPlated(area)) << qPrintable(word);
    }

    // A plate of a word that is no course word asks for its translation.
    cloud.knows("en", {"шквал"});
    const QPointF squall = areasOf("resultLabel", "squall").front().center();
    const std::vector<Node> all = app.findAll("WordLightBack");
    // All plates have the same name, so the right one is found by the middle of the word it lies
    // under.
    const auto plate = std::ranges::find_if(
        all, [&](const Node& each) { return rectOf(each.worldPosition(), each.size()).contains(squall); });
    ASSERT_NE(plate, all.end());
    app.tap(*plate);
    // The request is reported as soon as the plate is tapped; the translation is reported only
    // after the reply, hence the second of waiting further down.
    const auto asked = app.events("translate_word_request");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["word"], "squall");
    EXPECT_EQ(asked[0]["language"], "en");
    ASSERT_EQ(app.currentWindow(), "AddNewWordPopup");
    app.runFor(1);
    const auto translated = app.events("translate_word_translated");
    ASSERT_EQ(translated.size(), 1u);
    EXPECT_EQ(translated[0]["word"], "squall");
    EXPECT_EQ(translated[0]["reanslate"], "шквал");
}

TEST_F(TranslatorJourney, AFailedOrMalformedReplyChangesNothing)
{
    openTranslator();
    app.tap("changeDirectionBtn");
    // A server error, a number where the text should be, a body that is no JSON, and a connection
    // that breaks off.
    for (const auto& answer : {FakeHttpServer::reply(500, R"({"error": {"message": "no"}})"),
                               FakeHttpServer::reply(200, R"({"data": {"translations": [{"translatedText": 7}]}})"),
                               FakeHttpServer::reply(200, "not json"), FakeHttpServer::cutOff()}) {
        cloud.answer(answer);
        translate("шквал");
        EXPECT_EQ(app.currentWindow(), "TextPopUp");
        app.tap("okButton");
        EXPECT_EQ(app.text("resultLabel"), "");
        // The typed text stays in the field, so the learner can try again without typing it anew.
        EXPECT_EQ(app.text("inputField"), "шквал");
    }

    // Blanks alone are not sent.
    const std::size_t sent = cloud.requests().size();
    translate("     ");
    EXPECT_EQ(cloud.requests().size(), sent);
}

// The four ways are a translator plate, the search box, the statistics card of a word, and a whole
// category.
TEST_F(TranslatorJourney, FourWaysFillTheSixListsAndTheSixtyFirstWordIsRefused)
{
    openTranslator();
    translate("window");
    app.tap("WordLightBack");
    app.tap("addToSpecLesson");
    app.runUntil([this] { return !app.sees("TopInfoPopup"); });
    while (app.currentWindow() != "MainWin")
        app.back();

    app.type(box, "cat");
    add(rowNodes().front());
    app.tap("clsBtn");

    // The second and third words of lesson 1 are used for the card: one while there is room, the
    // other when the lists are full.
    const std::vector<Question> lesson = QuestionsConfig::instance().getQuestionByLesson(1);
    WordStatisticPopup::push()->setWord(lesson.at(1).questionId, WordStatPlace::Statistic);
    app.settle();
    app.tap("addToSpecLessonBtn");
    app.runUntil([this] { return !app.sees("TopInfoPopup"); });
    // Stops here unless each of the first three ways has added exactly one word, as the figures
    // below build on that.
    ASSERT_EQ(specLessonWorker().getAllSpecWordsCount(), 3);

    // The categories are reached from the lists, which the map's bottom bar opens.
    while (app.currentWindow() != "MainWin")
        app.back();
    app.tap("listsButton");
    app.tap("allCategoryes");
    ASSERT_EQ(app.currentWindow(), "CategoryesListWin");
    app.runFor(1);
    app.tapText(localize("str_category_qualities"));
    app.runUntil([this] { return !app.sees("Loader"); });
    app.tap("fillAllLessons");
    // Filling tops the lists up to six times ten and no further, with the three earlier words
    // still counted.
    EXPECT_EQ(specLessonWorker().getAllSpecWordsCount(), 60);
    for (int list = 0; list < 6; ++list)
        EXPECT_EQ(specLessonWorker().getSpecWordsCount(DBSpecLessonWorker::SpecLessonFirstNumber + list), 10);
    const auto filled = app.events("add_word_from_categoryes");
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0]["category"], "qualities");
    // The type is checked apart from the value, because a variant holding 60 as a double would
    // also equal 60.
    EXPECT_EQ(filled[0]["count"].typeId(), QMetaType::Int);
    // The event is expected to say 60, although three words were in the lists beforehand.
    EXPECT_EQ(filled[0]["count"], 60);

    WordStatisticPopup::push()->setWord(lesson.at(2).questionId, WordStatPlace::Statistic);
    app.settle();
    app.tap("addToSpecLessonBtn");
    EXPECT_EQ(app.currentWindow(), "TextPopUp");
    EXPECT_TRUE(app.seesText(localize("str_spec_lessons_is_fulled")));
    // The refused word leaves the lists as they were.
    EXPECT_EQ(specLessonWorker().getAllSpecWordsCount(), 60);
}

TEST_F(VocabularyJourney, RemovingAWordResetsOnlyTheListThatHeldIt)
{
    constexpr int first = DBSpecLessonWorker::SpecLessonFirstNumber;
    startOnMap();
    std::vector<Question> words = QuestionsConfig::instance().getQuestionByLesson(2);
    // The ten words of lesson 2 fill the first list, so those of lesson 3 go into the second.
    for (Question& word : words)
        specLessonWorker().addWordToSpecLesson(word);
    for (Question word : QuestionsConfig::instance().getQuestionByLesson(3))
        specLessonWorker().addWordToSpecLesson(word);
    // Both lists are marked as completed, so that the one that is reset can be told from the one
    // that is not.
    lw().setLessonComplited(first);
    lw().setLessonComplited(first + 1);

    const QString removed = QuestionsConfig::instance().getQuestionByLesson(3).front().questionId;
    WordStatisticPopup::push()->setWord(removed, WordStatPlace::Statistic);
    app.settle();
    app.tap("alreadyInSpecLesson");
    EXPECT_FALSE(specLessonWorker().isWordInSpecLesson(removed));
    EXPECT_TRUE(lw().isLessonComplited(first));
    // The word came from lesson 3 and therefore from the second list, which has to be played again
    // now that it has a gap.
    EXPECT_FALSE(lw().isLessonComplited(first + 1));
}

TEST_F(VocabularyJourney, AListIsPlayedRepeatedTheNextDayAndEmptied)
{
    constexpr int list = DBSpecLessonWorker::SpecLessonFirstNumber;
    startOnMap();
    std::vector<Question> words = QuestionsConfig::instance().getQuestionByLesson(7);
    for (Question& word : words)
        specLessonWorker().addWordToSpecLesson(word);

    ExercisePlayer player(app);
    openLists();
    // The list has six exercises, none of them done.
    EXPECT_EQ(app.text("list1/wordCountLabel"), "0/6");
    app.tap("list1");
    ASSERT_EQ(app.currentWindow(), "QuestionSiriesWin");
    // Plays the steps in order and stops early if the window with the steps is left, for instance
    // after the last one.
    for (int step = 0; step < 6 && app.currentWindow() == "QuestionSiriesWin"; ++step) {
        app.tap("step" + QString::number(step));
        player.finishSeries();
        closeResult();
    }
    ASSERT_EQ(app.currentWindow(), "SpecLessonsWin");
    EXPECT_TRUE(lw().isLessonComplited(list));
    // Holds five entries for six steps, in the order in which the steps were played.
    QStringList stepEvents;
    // The learning card ends on its own, without a result.
    for (const char* type :
         {"GameTypeVariants", "GameTypeVariantsReverse", "GameTypeSound", "GameTypeKeyboard", "GameTypeFullKeyboard"})
        stepEvents << formatText("lesson=int:{0}, excercise_type=QString:{1}, end_status=QString:complited", list,
                                 type);
    EXPECT_EQ(app.sentEvents("finish_special_lesson"), stepEvents);
    EXPECT_FALSE(app.sees("list1/badge"));
    // Waiting for its repetition, the list neither opens nor takes words.
    app.tap("list1");
    EXPECT_EQ(app.currentWindow(), "SpecLessonsWin");
    Question another = QuestionsConfig::instance().getQuestionByLesson(8).front();
    // The word goes into the list after it.
    EXPECT_EQ(specLessonWorker().addWordToSpecLesson(another), list + 1);

    // Restarts on a later date, when the repetition of the list has fallen due.
    app.restartAt(DateTime(2027, 3, 11, 15, 0));
    dismissNotice();
    openLists();
    ASSERT_TRUE(app.sees("list1/badge"));
    // All ten words of the list are due.
    EXPECT_EQ(app.text("list1/badge/count"), "10");
    app.tap("list1");
    player.finishSeries();
    ASSERT_EQ(app.currentWindow(), "TextPopUp");
    app.tap("okButton");
    // Closing the message may lead elsewhere, and the label checked below is in the window of
    // lists.
    if (app.currentWindow() != "SpecLessonsWin")
        openLists();

    // A repeated list gives up its words, so its place is free for new ones.
    EXPECT_EQ(specLessonWorker().getSpecWordsCount(list), 0);
    EXPECT_EQ(app.text("list1/statusInfo"), localize("str_there_are_no_words"));
    std::vector<QString> courseIds;
    // The ids may carry the postfix of words in a list, which is removed because learned words are
    // counted by their course ids.
    for (const Question& word : words)
        courseIds.push_back(QString(word.questionId).remove(DBSpecLessonWorker::SpecWordPostFixInternal));
    EXPECT_EQ(ww().getCountLearnedWordsIn(courseIds), 10);
    EXPECT_EQ(app.sentEvents("repeate_start"), QStringList{"level_number=QString:" + QString::number(list)});
}

TEST_F(TranslatorJourney, DictationFillsTheFieldAndTranslates)
{
    openTranslator();
    app.runFor(1);
    // Found through the window's own node, so that its text can be read although it is not on
    // show.
    const Node holdHint = Scene::find<TranslatorWin>()->node().find("holdToRecognizeLabel");
    EXPECT_EQ(Label(holdHint).plainText(), localize("str_touch_to_speak"));
    EXPECT_FALSE(app.sees("holdToRecognizeLabel"));
    app.tap("voiceRecognitionBtn");
    // Speech is fed in only once the recognizer is recording.
    app.runUntil([this] { return app.device.recognizer->isRecording(); });
    // Dictation follows the language translated from, which is English in the first direction.
    EXPECT_EQ(app.device.recognizer->language, "en");
    app.device.recognizer->say("window");
    app.settle();
    // What was heard is translated on its own, without Enter being pressed.
    EXPECT_EQ(app.text("resultLabel"), "окно");
    const auto heard = app.events("voice_recognized");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["text"], "window");
    EXPECT_FALSE(app.sees("TopInfoPopup"));
}

TEST_F(VocabularyJourney, ACategoryShowsRowsWhereverItIsScrolledAndAddsATappedWord)
{
    startOnMap();
    UIManager::Show(WindowType::CategoryList);
    app.runFor(1);
    app.tapText(localize("str_category_qualities"));
    app.runUntil([this] { return !app.sees("Loader"); });
    app.settle();

    const auto tappableRows = [this] {
        std::vector<Node> rows = app.findAll("WordsInCategoryWin/body");
        // Rows outside the visible part of the list exist but cannot be tapped. The function looks
        // them up afresh on each call, as scrolling changes which ones count.
        std::erase_if(rows, [this](const Node& row) { return !app.canTap(row); });
        return rows;
    };
    ScrollView(app.find("WordsInCategoryWin/scroll").item()).scrollToEnd();
    app.settle();
    ASSERT_FALSE(tappableRows().empty());
    // Shows that the end was reached and the rows there were filled in, not just that some rows
    // are visible.
    EXPECT_TRUE(app.sees("word188"));
    // Goes back to the top, where rows must appear again after the long jump.
    ScrollView(app.find("WordsInCategoryWin/scroll").item()).setScrollOffset(0);
    app.settle();
    const std::vector<Node> rows = tappableRows();
    ASSERT_FALSE(rows.empty());

    app.tap(rows.front());
    app.runUntil([this] { return !app.sees("TopInfoPopup"); });
    EXPECT_EQ(specLessonWorker().getAllSpecWordsCount(), 1);
    const auto added = app.events("add_word_from_categoryes");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]["category"], "qualities");
    EXPECT_EQ(added[0]["count"].typeId(), QMetaType::Int);
    EXPECT_EQ(added[0]["count"], 1);
    // For a single word the event also names the word.
    EXPECT_FALSE(added[0]["word"].toString().isEmpty());
}

TEST_F(TranslatorJourney, HostileInputAndRepliesAreShownAsTheyAre)
{
    openTranslator();
    // The reply itself carries markup, closed and unclosed, and has to appear letter for letter.
    cloud.knows("en", {"<b>жирный</b> <color=#ff0000ff>"});
    for (const QString& text : {QString(10'000, 'a'), QString("😀 smile"), QString(R"("quoted" 'text')"),
                                QString("<i>markup</i>"), QString("../../etc/passwd")}) {
        translate(text);
        app.runFor(1);
        EXPECT_EQ(app.currentWindow(), "TranslatorWin");
        // Whatever was typed, the answer is the same, so any difference comes from how the window
        // treats the input or the reply.
        EXPECT_EQ(app.text("resultLabel").trimmed(), "<b>жирный</b> <color=#ff0000ff>") << qPrintable(text.left(20));
    }
    EXPECT_EQ(specLessonWorker().getAllSpecWordsCount(), 0);
}

TEST_F(TranslatorJourney, AnEndlessReplyIsCutAndShownAtOnceEitherWay)
{
    openTranslator();
    for (const auto& [word, language] : {std::pair("squall", "en"), std::pair("шквал", "ru")}) {
        SCOPED_TRACE(language);
        // Compared as a QString, which looks at the letters and not at the pointer. Only the
        // second round turns the direction, as the window opens with English as the source.
        if (language != QString("en"))
            app.tap("changeDirectionBtn");
        // The very long variant comes first and a short one follows, so the cut must work with
        // more than one translation.
        cloud.knows(language, {QString(200'000, u'ы'), "more"});
        // Measures real time, unlike the second that translate lets pass for the app, so it
        // catches a layout that is slow with long text.
        QElapsedTimer took;
        took.start();
        translate(word);
        const QString shown = app.text("resultLabel");
        EXPECT_LT(took.elapsed(), 1000);
        // At least 4000 characters stay, the cut is marked by an ellipsis, and the whole remains
        // under 6000.
        EXPECT_TRUE(shown.startsWith(QString(4000, u'ы')));
        EXPECT_TRUE(shown.trimmed().endsWith(u'…'));
        EXPECT_LT(shown.size(), 6000);
        EXPECT_EQ(app.currentWindow(), "TranslatorWin");
    }
}

TEST_F(VocabularyJourney, LikingTheAskedWordSendsItsEvent)
{
    startOnMap();
    const auto engine = SeriesStarter::lessonStep(GameType::GameTypeVariants);
    app.settle();
    ExercisePlayer player(app);
    const Question asked = player.word();
    app.tap("likeButton");
    // Liking takes two taps: the button opens a choice, and its str_mark entry marks the word.
    app.tapText(localize("str_mark"));
    EXPECT_TRUE(ww().isWordLiked(asked.questionId));
    const auto liked = app.events("add_word_to_favorite");
    ASSERT_EQ(liked.size(), 1u);
    EXPECT_EQ(liked[0]["word"], asked.question_en);
}

TEST_F(TranslatorJourney, AReplyToAClearedTextIsDropped)
{
    // Added before openTranslator, which starts the app. The short limit lets the request fail
    // within the three seconds run below.
    app.settings << R"({"timeouts": {"request": 1}})";
    openTranslator();
    app.tap("changeDirectionBtn");
    cloud.answer(FakeHttpServer::hang());
    app.patience = 100;
    // Typed directly and not through translate, which would let a second pass and so reach the
    // time-out before the text is cleared.
    app.type("inputField", "шквал");
    app.pressEnter();
    EXPECT_TRUE(app.sees("loader"));
    app.tap("clearBtn");
    // The request fails by its time-out, but nobody waits for it any more.
    app.runFor(3);
    // A failure that was still waited for would bring up a pop-up; here the window stays, with
    // neither loader nor text.
    EXPECT_EQ(app.currentWindow(), "TranslatorWin");
    EXPECT_FALSE(app.sees("loader"));
    EXPECT_EQ(app.text("resultLabel"), "");
}

TEST_F(TranslatorJourney, TheSampleTurnsRoundWithoutARequestAndClearsAtOnce)
{
    app.settings << cloud.settings();
    app.seedReturningLearner();
    // Sets the translator's tutorial back to its first step, so that the window opens with the
    // sample.
    app.seed([] { tw().setStep(TutorialSiries::Translator, 0); });
    app.start();
    dismissNotice();
    UIManager::Show(WindowType::WindowTypeTranslator);
    app.settle();
    while (app.currentWindow() != "TranslatorWin")
        app.back();
    // Both texts are kept from the first view, to check that they change places and then return.
    const QString english = app.text("inputLabel");
    const QString native = app.text("resultLabel");
    ASSERT_EQ(native, localize("str_placeholder_for_transator"));

    app.tap("changeDirectionBtn");
    app.runFor(1);
    EXPECT_EQ(app.currentWindow(), "TranslatorWin");
    // Turned round, the native text stands in the field and the English one in the result. The
    // second turn puts the English text back into the input label.
    EXPECT_EQ(app.text("inputField"), native);
    EXPECT_EQ(app.text("resultLabel"), english);
    EXPECT_EQ(plates().size(), 5u) << "the English side is plated";
    app.tap("changeDirectionBtn");
    app.runFor(1);
    EXPECT_EQ(app.text("inputLabel"), english);
    EXPECT_EQ(app.text("resultLabel"), native);
    // The sample's two sides are known already, so neither turn needs the cloud.
    EXPECT_TRUE(cloud.requests().empty());

    app.tap("clearBtn");
    // Read straight after the tap, with no time run in between.
    EXPECT_EQ(app.text("inputField"), "");
    EXPECT_EQ(app.text("resultLabel"), "");
}
