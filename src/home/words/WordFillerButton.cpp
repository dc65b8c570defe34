/*
 * Builds a field of word chips over several frames and keeps the colour, fill and error badge of
 * each chip. `createWords` sorts the words, reuses or instantiates chips, places them through a
 * `ChipFlow` and destroys those left over; its other overloads first pair the words with their
 * content or history. Afterwards chips are driven one by one: `checkStatus` reads the skipped
 * flag, which the progress and error setters obey, so it has to run before them.
 */
#include "home/words/WordFillerButton.h"

#include "engine/core/Log.h"
#include "home/words/ChipFlow.h"
#include "home/words/WordOrder.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "ui/WinManager.h"
#include "vocabulary/card/WordStatisticPopup.h"

REGISTER_COMPONENT(WordFillerButton);

namespace {

constexpr auto chipTemplate = "Prefabs/elements/wordFiller";
constexpr double extraWidth = 40;
constexpr double fullShare = 0.999;
constexpr double fillTime = 0.3;
constexpr double fillDelay = 0.3;
constexpr double fillDelayPerChip = 0.15;

// Compares length, ids and order, not the histories. A list that was cut at the line limit is
// shorter than its words and so counts as different.
bool showsExactly(const WordFillerButton::List& chips, const std::vector<QuestionFullInfo>& words)
{
    return std::ranges::equal(chips, words, [](const Ref<WordFillerButton>& chip, const QuestionFullInfo& word) {
        return chip && chip->questionId == word.q.questionId;
    });
}

void destroyFrom(WordFillerButton::List& chips, size_t first)
{
    // Works from the back, so the chips that stay keep their indices; empty entries are just
    // dropped.
    while (chips.size() > first) {
        if (chips.back())
            chips.back()->node().destroy();
        chips.pop_back();
    }
}

} // namespace

// The list is a member of the window whose own routine awaits this one, so it outlives it.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine WordFillerButton::createWords(List& wordFillerButtons, std::vector<QuestionFullInfo> words, Node wordsHolder,
                                      QuestionFullInfoSort sortDel, int maxLinesCount, WordStatPlace wsp)
{
    // Has to come before `showsExactly`, which goes by order.
    sortDel(words);
    co_await nextFrame();

    const bool itsSameWords = showsExactly(wordFillerButtons, words);
    ChipFlow flow(wordsHolder.width());
    size_t used = 0;
    for (const QuestionFullInfo& word : words) {
        // The caller has emptied the list meanwhile, to show other words.
        if (used > wordFillerButtons.size())
            co_return;
        // `used` is both the number of chips taken and the index of the next, so equality means
        // that the list has run out and needs a new chip.
        if (used == wordFillerButtons.size())
            wordFillerButtons.push_back(Templates::instantiate<WordFillerButton>(chipTemplate, wordsHolder));
        const Ref<WordFillerButton> chip = wordFillerButtons[used++];
        if (!chip) {
            Log::info("WordFiller refs problem");
            continue;
        }
        // Done even for the same words, since errors and the skipped state may have changed while
        // the layout stands.
        chip->showHistory(word.qh);
        if (itsSameWords)
            continue;

        // The word gives the chip its width, which `flow.add` needs to place it.
        chip->setWord(word.q, wsp);
        const bool opensLine = flow.add(chip->node());
        if (maxLinesCount >= 0 && flow.lineCount() > maxLinesCount) {
            --used;
            break;
        }
        if (opensLine)
            co_await nextFrame();
    }
    destroyFrom(wordFillerButtons, used);
    co_await nextFrame();
}

Routine WordFillerButton::createWords(List& wordFillerButtons, const std::vector<QuestionHistory>& words,
                                      Node wordsHolder, QuestionFullInfoSort sortDel, int maxLinesCount,
                                      WordStatPlace wsp)
{
    // Not a coroutine itself: the pairs are made before it returns, so `words` need not outlive
    // the call.
    return createWords(wordFillerButtons, withContent(words), wordsHolder, std::move(sortDel), maxLinesCount, wsp);
}

Routine WordFillerButton::createWords(List& wordFillerButtons, const std::vector<Question>& words, Node wordsHolder,
                                      QuestionFullInfoSort sortDel, int maxLinesCount, WordStatPlace wsp)
{
    return createWords(wordFillerButtons, withHistory(words), wordsHolder, std::move(sortDel), maxLinesCount, wsp);
}

void WordFillerButton::defaultSort(std::vector<QuestionFullInfo>& words)
{
    sortByTrouble(words, [](const QuestionHistory& history) {
        return Trouble{history.errors(), history.hints(), history.points()};
    });
}

void WordFillerButton::showHistory(const QuestionHistory& history)
{
    // The colours follow the history passed in, while the badge also depends on `itsSkiped`, which
    // only `checkStatus` sets.
    text.setColor(history.wordSkiped ? Color::white() : WinManager::darkBlueColor);
    setBackgroundColor(history.wordSkiped ? WinManager::blueColor : WinManager::grayColor);
    setErrorsCount(history.errors());
}

void WordFillerButton::setWord(const Question& word, WordStatPlace wsp)
{
    questionId = word.questionId;
    setDelegate([id = questionId, wsp] { WordStatisticPopup::push()->setWord(id, wsp); });
    setWordAndComputeSize(word.questionLang(Localization::getDirLearningTo()));
    updateRect();
}

void WordFillerButton::updateRect()
{
    fitToWord(extraWidth);
}

void WordFillerButton::checkStatus()
{
    itsSkiped = ww().isWordSkiped(questionId);
    const Color color = itsSkiped ? WinManager::blueColor : WinManager::greenColor;
    slicedImg.setColor("borderColor", color);
    progress.setColor(color);
    if (!itsSkiped)
        return;
    // A running animation would otherwise go on writing its own fill over the full bar.
    stopFilling();
    text.setColor(Color::white());
    progress.setFill(1);
    errorHolder.setActive(false);
}

void WordFillerButton::setProgress(double t)
{
    if (!itsSkiped)
        progress.setFill(clamp01(t));
}

void WordFillerButton::setErrorsCount(int n)
{
    if (itsSkiped)
        return;
    errorCount.setNumber(n);
    errorHolder.setActive(n > 0);
}

void WordFillerButton::setProgressAnim(double t, int deleyNum)
{
    if (itsSkiped)
        return;
    text.setColor(t > fullShare ? Color::white() : WinManager::darkBlueColor);
    // Stops the former animation first, so that two of them don't write the same fill.
    stopFilling();

    // Shared by both callbacks: the first stores the fill found when the animation starts, and the
    // second interpolates from it.
    const auto from = std::make_shared<double>();
    animatedObject = animate<AnimatedObject>(this, fillTime);
    // The chip at place 4 waits 0.3 + 0.15 * 4 = 0.9.
    animatedObject->setTimeOut(fillDelay + fillDelayPerChip * deleyNum)
        .setStartDel([this, from] { *from = progress.fill(); })
        .setProcessDel([this, from, t](double done) { progress.setFill(lerp(*from, clamp01(t), done)); });
}

void WordFillerButton::showWordProgress(int deleyNum)
{
    // The cast keeps the share a fraction instead of a whole number.
    setProgressAnim(double(ww().getSummPointsCount(questionId)) / DBWordsWorker::MaxWordPoints, deleyNum);
}

void WordFillerButton::stopFilling()
{
    // Empties the member as it hands the animation over, so a repeated call finds nothing to
    // remove.
    if (animatedObject)
        AnimationController::instance().RemoveNoFinish(std::exchange(animatedObject, nullptr));
}
