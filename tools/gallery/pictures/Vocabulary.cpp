/*
 * Stages the word lists, the word cards and the translator. Progress is mostly written straight
 * through the workers on an app that is already started, before the window that shows it is
 * opened. The searches wait for the index first, and two of them use a fake translation service
 * whose settings are handed over before the start.
 */
#include "gallery/Gallery.h"

#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "support/FakeTranslationService.h"
#include "support/SearchIndex.h"
#include "ui/UIManager.h"
#include "vocabulary/card/WordStatisticPopup.h"
#include "vocabulary/categories/WordsInCategoryWin.h"
#include "vocabulary/translator/AddNewWordPopup.h"

namespace {

void keepWords(const QString& category, size_t count)
{
    // Takes the first count words in the category's order. The category must hold at least that
    // many, since at() throws std::out_of_range beyond the end.
    std::vector<Question> words = QuestionsConfig::instance().questionsInCategory(category);
    for (size_t i = 0; i < count; ++i)
        specLessonWorker().addWordToSpecLesson(words.at(i));
}

void learnLessons(int count)
{
    for (int lesson = 1; lesson <= count; ++lesson) {
        for (const Question& word : QuestionsConfig::instance().getQuestionByLesson(lesson))
            ww().setWordLearned(word.questionId);
    }
}

// Answers the first word of lesson 3 in three kinds of exercise and returns its id, so a card
// opened on it has answers to show. The answers are written again on every call, and the app must
// be running by then.
QString practisedWord()
{
    const QString id = QuestionsConfig::instance().getQuestionByLesson(3).front().questionId;
    ww().setQuestionAnswer(id, true, GameType::GameTypeVariants, 0, true, 0);
    ww().setQuestionAnswer(id, true, GameType::GameTypeSort, 0, true, 0);
    ww().setQuestionAnswer(id, true, GameType::GameTypeSound, 1, true, 2);
    return id;
}

void openTranslator(AppDriver& app)
{
    app.start();
    // The index must be ready before a word is typed into the translator.
    waitForSearchIndex(app);
    UIManager::Show(WindowType::WindowTypeTranslator);
    app.settle();
}

} // namespace

PICTURE(PersonalLists)
{
    constexpr int first = DBSpecLessonWorker::SpecLessonFirstNumber;
    app.start();
    keepWords("travel", 10);
    keepWords("communication", 10);
    keepWords("food", 14);
    keepWords("city", 3);
    for (int list = 0; list < 3; ++list)
        lw().addLessonTime(first + list, float(412 - 97 * list));
    lw().setLessonComplited(first);
    // The first list is completed before this restart and the second after it, when the clock
    // stands at 11 March 2027, 18:00. The third list gets stars but is not marked as complete
    // here.
    app.restartAt(DateTime(2027, 3, 11, 18));
    lw().setLessonComplited(first + 1);
    lw().setLessonStars(first + 2, 4);
    UIManager::Show(WindowType::WindowTypeSpecLessons);
}

PICTURE(Categories)
{
    app.start();
    learnLessons(20);
    UIManager::Show(WindowType::CategoryList);
    app.runFor(1);
}

PICTURE(CategoryWords)
{
    app.start();
    keepWords("travel", 2);
    const auto ids = QuestionsConfig::instance().questionIdsInCategory("travel");
    // Three of the category's words get an answer; at(4) needs at least five ids.
    for (const int index : {0, 3, 4})
        ww().setQuestionAnswer(ids.at(index), true, GameType::GameTypeVariants, 0, true, 0);
    WordsInCategoryWin::open("travel");
    app.runFor(3);
}

PICTURE(LearnedWords)
{
    app.start();
    learnLessons(5);
    UIManager::Show(WindowType::WindowTypeWrongAnswers);
    app.runFor(8);
}

PICTURE(LearnedWordsEmpty)
{
    app.start();
    UIManager::Show(WindowType::WindowTypeWrongAnswers);
}

PICTURE(WordCard)
{
    app.start();
    // practisedWord() runs while the argument is evaluated, so its answers are recorded before
    // setWord is entered.
    WordStatisticPopup::push()->setWord(practisedWord(), WordStatPlace::Lesson);
}

PICTURE(WordCardLiked)
{
    app.start();
    WordStatisticPopup::push_LikedWord()->setWord(practisedWord(), WordStatPlace::Statistic);
}

PICTURE(AddNewWord)
{
    app.start();
    AddNewWordPopup::push()->setQuestion(QuestionsConfig::instance().getQuestionById(practisedWord()));
}

PICTURE(TranslatorEmpty)
{
    openTranslator(app);
}

PICTURE(TranslatorCourseWord)
{
    openTranslator(app);
    app.type("inputField", "window");
    app.pressEnter();
}

PICTURE(TranslatorCloud)
{
    FakeTranslationService service;
    service.knows("ru", {"A heavy shower of rain that comes with thunder and a strong wind"});
    app.settings << service.settings();
    openTranslator(app);
    app.tap("changeDirectionBtn");
    app.type("inputField",
             QMap<QString, QString>{{"ru", "шквал"}, {"es", "chubasco"}}.value(sw().NativeLang(), "toró"));
    app.pressEnter();
    app.runFor(1);
}

PICTURE(MapSearch)
{
    FakeTranslationService service;
    app.settings << service.settings();
    app.seedReturningLearner();
    app.start();
    service.knows("en", {QMap<QString, QString>{{"ru", "кот"}, {"es", "gato"}}.value(sw().NativeLang(), "gato")});
    // The tap is made only when a TextPopUp is on top, so the picture works with or without one.
    if (app.currentWindow() == "TextPopUp")
        app.tap("okButton");
    waitForSearchIndex(app);
    specLessonWorker().addWordToSpecLesson(QuestionsConfig::instance().getQuestionByLesson(1).front());
    app.type("wordSearch/inputField", "Cat");
    app.runFor(1);
}
