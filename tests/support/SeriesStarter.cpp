/*
 * Builds a question series by hand and opens its exercise at once. lessonStep() lets the series
 * set itself up from the stored session of a lesson, while ask() fills in the fields directly;
 * speech() builds on ask() and swaps the window. The word finders supply questions from the course
 * to pass in.
 */
#include "support/SeriesStarter.h"

#include "engine/core/Error.h"
#include "learning/exercises/QuizWin.h"
#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "ui/UIManager.h"

#include <QRegularExpression>

SeriesStarter::Engine SeriesStarter::lessonStep(GameType type, int lesson)
{
    const Engine engine = QuestionSireesManager::create();
    engine->SetSessionInfo(std::make_shared<SessionInfo>(ww().getLevelSession(lesson)));
    engine->StartSessionStep(type);
    return engine;
}

SeriesStarter::Engine SeriesStarter::ask(std::vector<Question> words, GameType type, Kind kind)
{
    const Engine engine = QuestionSireesManager::create();
    engine->sessionInfo = std::make_shared<SessionInfo>(1);
    // Must be read before the next line moves the words away.
    engine->pvpQuestionCount = int(words.size());
    engine->questions = std::move(words);
    engine->gameType = type;
    engine->questionSiriesType = kind;
    engine->examDifficalty = 1;
    engine->setHintCount(1);
    // Comes last, since the question is shown from the fields set above.
    engine->NextQuestion();
    return engine;
}

SeriesStarter::Engine SeriesStarter::speech(std::vector<Question> words)
{
    const Engine engine = ask(std::move(words), GameType::GameTypeVoiceRecognize);
    // Replaces the window that ask() opened with the speech one, then ties it to the series and
    // hands it the same question.
    engine->currentQuestionWin->close();
    engine->currentQuestionWin = UIManager::Show<QuizWin>(WindowType::GameTypeVoiceRecognize);
    engine->currentQuestionWin->setQuestionSireesManager(engine);
    engine->currentQuestionWin->SetQuestion(engine->getCurrentQuestion());
    return engine;
}

Question SeriesStarter::courseWord(const QString& english)
{
    // Escaped, so that a full stop or question mark in the text stands for itself.
    return longestCourseWord(QRegularExpression::escape(english));
}

Question SeriesStarter::longestCourseWord(const QString& pattern)
{
    // The whole text has to match: "cat" does not find "catch".
    const QRegularExpression wanted(QRegularExpression::anchoredPattern(pattern));
    std::vector<Question> words = QuestionsConfig::instance().getAllBaseWords();
    std::erase_if(words, [&](const Question& word) { return !wanted.match(word.question_en).hasMatch(); });
    // The maximum of an empty range is undefined, so this check must come first.
    if (words.empty())
        throw Error("No course word matches " + pattern);
    // Among equally long texts the first one wins.
    return std::ranges::max(words, {}, [](const Question& word) { return word.question_en.size(); });
}
