/*
 * Runs a spelling question from the empty row of slots to the reported result. Setting a question
 * builds the slots and puts the cursor on the first character that the learner has to enter.
 * Subclasses feed characters to enter(), which either counts an error or reveals the slot and
 * moves the cursor on. The cursor, the slots and the answer share one index, and a cursor equal to
 * the answer's length means that the word is complete.
 */
#include "learning/exercises/spelling/SpellingQuizWin.h"

#include "learning/exercises/parts/AnswerFeedback.h"
#include "learning/exercises/parts/WordTexts.h"
#include "storage/DBBehaviour.h"
#include "ui/WinManager.h"
#include "vocabulary/sound/SoundManager.h"

namespace {

constexpr int errorsToLose = 3;
constexpr int highlightEnlargement = 16;
constexpr double letterPulseScale = 1.3;

template <class Element>
Ref<Element> createAt(const QString& templatePath, const Node& parent, const SpellingLayout::Place& place)
{
    constexpr Vec2 topCentre{0.5, 1};
    const Ref<Element> element = Templates::instantiate<Element>(templatePath, parent);
    element->node().setSize(place.size);
    // Anchors and pivot at the top centre make the position mean what SpellingLayout intends by
    // it.
    element->node().setAnchors(topCentre, topCentre);
    element->node().setPivot(topCentre);
    element->node().setAnchoredPosition(place.position);
    return element;
}

} // namespace

void SpellingQuizWin::SetQuestion(const Question& question)
{
    QuizWin::SetQuestion(question);
    buildAnswerRow(WordTexts::toSpell(question));
    // The row has to be built first, since the search for an open slot reads the new answer.
    moveCursor(firstOpenSlotFrom(0));
    // A word with nothing to enter would wait for ever.
    if (cursor == rightAnswer.size())
        startRoutine(whenWorking([this] { finishWord(); }));
}

void SpellingQuizWin::buildAnswerRow(const QString& word)
{
    answerPlaceAnchor.destroyChildren();
    chars.clear();
    rightAnswer.clear();
    const auto spaces = hasKeyFor(' ') ? SpellingLayout::Spaces::Slots : SpellingLayout::Spaces::Gaps;
    const auto places = SpellingLayout::answerRow(word, WinManager::isVeryLongScreen(), spaces);
    answerPlaceAnchor.setSize(SpellingLayout::extent(places));
    for (int index = 0; index < word.size(); ++index) {
        const QChar character = word[index].toLower();
        // A gap has a place but no slot, so from here on word indexes and slot indexes differ. In
        // "ice tea" the "t" stands at place 4 but in slot 3.
        if (character.isSpace() && !hasKeyFor(character))
            continue;
        const auto slot = createAt<CaracterPlace>("Prefabs/elements/characterPlace", answerPlaceAnchor, places[index]);
        slot->text.setText(QString(character.toUpper()));
        slot->setCharacterVisible(!hasKeyFor(character));
        chars.push_back(slot);
        rightAnswer += character;
    }
}

Ref<CaracterBtn> SpellingQuizWin::addButton(const QString& templatePath, const SpellingLayout::Place& place)
{
    const auto button = createAt<CaracterBtn>(templatePath, alphabetPlaceAnchor, place);
    // The size before the push is the index that the new button will have.
    button->setDelegate(guard(&SpellingQuizWin::clickBtn), int(btns.size()));
    btns.push_back(button);
    return button;
}

QChar SpellingQuizWin::expectedCharacter() const
{
    return cursor < rightAnswer.size() ? rightAnswer[cursor] : QChar();
}

// Passes over characters that are already filled in. The result is the length of the answer when
// nothing is left to enter.
int SpellingQuizWin::firstOpenSlotFrom(int slot) const
{
    while (slot < rightAnswer.size() && !hasKeyFor(rightAnswer[slot]))
        ++slot;
    return slot;
}

void SpellingQuizWin::moveCursor(int slot)
{
    cursor = slot;
    for (int index = 0; index < std::ssize(chars); ++index)
        chars[index]->setCurrent(index == cursor);
}

bool SpellingQuizWin::enter(QChar character)
{
    // Input after the last character is ignored and costs no error.
    if (cursor >= rightAnswer.size())
        return false;
    const Ref<CaracterPlace> slot = chars[cursor];
    const bool right = character == rightAnswer[cursor];
    slot->setMarkedWrong(!right);
    if (!right) {
        AnswerFeedback::shake(this, slot->node());
        // The cursor stays on the slot, so the learner tries the same character again until the
        // limit is reached.
        if (++errorCount >= errorsToLose)
            finishQuestion(false, errorCount);
        return false;
    }
    slot->setCharacterVisible(true);
    AnswerFeedback::pulse(this, slot->text, letterPulseScale);
    // Skips characters without a key: if "-" has none, the cursor in "ice-cream" goes from slot 2
    // straight to slot 4.
    moveCursor(firstOpenSlotFrom(cursor + 1));
    if (cursor == rightAnswer.size())
        finishWord();
    return true;
}

void SpellingQuizWin::takeBack()
{
    // A wrong character did not move the cursor, so clearing its mark is all there is to undo. The
    // error stays counted.
    if (cursor < rightAnswer.size() && chars[cursor]->isMarkedWrong()) {
        chars[cursor]->setMarkedWrong(false);
        return;
    }
    for (int slot = cursor - 1; slot >= 0; --slot) {
        // Characters that were filled in from the start are stepped over and stay visible; if no
        // entered one precedes the cursor, nothing happens.
        if (hasKeyFor(rightAnswer[slot])) {
            chars[slot]->setCharacterVisible(false);
            moveCursor(slot);
            return;
        }
    }
}

void SpellingQuizWin::finishWord()
{
    // Must come before the result is reported, because playing the word lengthens the pause before
    // the result window.
    wordCompleted();
    finishQuestion(true, errorCount);
}

void SpellingQuizWin::playSound()
{
    if (!sw().getAutoSoundOn() || chars.empty())
        return;
    const double soundLength = SoundManager::instanse().playQuestion(currentQuestion);
    pauseToResultWin += soundLength;
    const int baseSize = chars.front()->text.fontSize();
    startRoutine(SoundManager::wordAnimation(rightAnswer, soundLength,
                                             [this, baseSize](int slot) { highlightSlot(slot, baseSize); }));
}

void SpellingQuizWin::highlightSlot(int slot, int baseSize)
{
    // Resets the other slots on each call, which also returns the previously lit one to normal.
    for (int index = 0; index < std::ssize(chars); ++index) {
        chars[index]->text.setColor(index == slot ? WinManager::redColor : Color::black());
        chars[index]->text.setFontSize(index == slot ? baseSize + highlightEnlargement : baseSize);
    }
}
