/*
 * Builds the choices for the first three exercises. Each fillBtns() turns the current answer into
 * one right choice and its distractors, and offer() hands them to the panel, which calls
 * rightAnswer() when the right one is tapped. The right choice is known by its text and not by its
 * place, so the order can be drawn freely. The third exercise also keeps the bubble with the gap,
 * to complete it once the word is found.
 */
#include "vocabulary/dialogs/exercises/ChoiceExercises.h"

#include "app/base/Utils.h"
#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "vocabulary/dialogs/DialogChatMessage.h"
#include "vocabulary/dialogs/exercises/DialogChoiceButtons.h"

namespace {

enum class Place { First, Second, Third };

int percentRoll()
{
    return Utils::RandomValue(0, 100);
}

Place drawPlaceOfRightChoice()
{
    if (percentRoll() <= 32)
        return Place::Second;
    return percentRoll() <= 65 ? Place::Third : Place::First;
}

} // namespace

void ChoiceExercise::offer(const std::vector<DialogChoice>& choices, const QString& rightText)
{
    // The panel is looked up at each call and given a new callback, as one panel serves all the
    // steps of an exercise.
    getBtnsPanel().component<DialogChoiceButtons>()->setChoices(choices, rightText, guard([this] { rightAnswer(); }));
}

void FirstDialogExercise::fillBtns()
{
    const QString native = sw().getNativeLanguage();
    const DialogChoice right{currentAnswer->getText("en"), currentAnswer->getText(native)};
    const DialogChoice wrong{currentAnswer->getVar("en"), currentAnswer->getVar(native)};
    offer(percentRoll() >= 50 ? std::vector{right, wrong} : std::vector{wrong, right}, right.text);
}

void SecondDialogExercise::fillBtns()
{
    const std::optional<DialogInfo> otherLine = QuestionsConfig::instance().getRandomDialogNot(dialogId);
    const DialogChoice right{currentAnswer->getText("en")};
    const DialogChoice wrong{currentAnswer->getVar("en")};
    // An empty text marks the missing line, so that the erase below drops it.
    const DialogChoice other{otherLine ? otherLine->getVar("en") : QString()};

    std::vector<DialogChoice> choices;
    // The place is drawn for three choices. If the other line is missing, {wrong, other, right}
    // shrinks to {wrong, right}, and the order of the rest holds.
    switch (drawPlaceOfRightChoice()) {
    case Place::First: choices = {right, other, wrong}; break;
    case Place::Second: choices = {wrong, right, other}; break;
    case Place::Third: choices = {wrong, other, right}; break;
    }
    // With a single dialog there is no other to borrow from.
    std::erase_if(choices, [](const DialogChoice& choice) { return choice.text.isEmpty(); });
    offer(choices, right.text);
}

void ThirdDialogExercise::fillBtns()
{
    const Question first = QuestionsConfig::instance().getRandomQuestion();
    const Question second = QuestionsConfig::instance().getRandomQuestion({first});
    // A line without a mark has no gap, and is offered whole.
    QString keyWord = currentAnswer->getEnWordFromText();
    if (keyWord.isEmpty())
        keyWord = currentAnswer->getText("en");

    std::vector<DialogChoice> choices{{first.questionLang("en")}, {second.questionLang("en")}};
    // The enum's values 0 to 2 serve as insert positions among the two distractors: Second puts
    // the key word between them, and Third puts it at the end.
    choices.insert(choices.begin() + int(drawPlaceOfRightChoice()), {keyWord});
    offer(choices, keyWord);
}

void ThirdDialogExercise::showAnswerPlaceHolder()
{
    // Kept because showAnswer() writes the full line into this same bubble.
    answerCell = addBubble(*currentAnswer);
    answerCell->showWithSpace();
}

void ThirdDialogExercise::showAnswer()
{
    answerCell->setMessage(*currentAnswer, false);
}
