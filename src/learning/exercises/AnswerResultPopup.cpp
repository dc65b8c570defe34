/*
 * Shows the verdict on an answer with the details of the word, and moves the series on when it is
 * closed. `setCurQuestion` has to run before `Start`, which may ask `qsm` for the kind of
 * exercise, and `_verdict` must be set by then too. Both ways out, `backClicked` and `addToSpec`,
 * lead to `NextQuestion`.
 */
#include "learning/exercises/AnswerResultPopup.h"

#include "learning/exercises/parts/ExampleSentence.h"
#include "learning/exercises/parts/WordTexts.h"
#include "learning/series/QuestionSireesManager.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "vocabulary/lists/SpecLessonsCtrl.h"

REGISTER_COMPONENT(AnswerResultPopup);

namespace {

constexpr double autoSoundDelay = 0.2;

} // namespace

Ref<AnswerResultPopup> AnswerResultPopup::push()
{
    return WinManager::pushPopup<AnswerResultPopup>("Prefabs/Popups/AnswerResultPopup");
}

void AnswerResultPopup::setCurQuestion(const Question& question, std::shared_ptr<QuestionSireesManager> engine)
{
    currentQuestion = question;
    // `engine` is empty after the move, so the code below has to go through `qsm`, which must not
    // be null.
    qsm = std::move(engine);
    transcriptionLabel.setText(question.transcription.isEmpty() ? localize("str_transcription_placeholder")
                                                                : WordTexts::transcription(question));
    fromLabel.setText(WordTexts::english(question));
    toLabel.setText(question.questionNativ());

    const Ref<ExampleSentence> sentences = example.component<ExampleSentence>();
    // Comes before the `isEmpty` calls, which decide whether the sentence or its placeholder is
    // visible.
    sentences->show(question);
    example.setActive(!sentences->isEmpty());
    santensPlaseholderLabel.setActive(sentences->isEmpty());
    addToSpecBtn.setActive(qsm->isPvp() || qsm->isOfflinePvp());
}

void AnswerResultPopup::Start()
{
    switch (_verdict) {
    case Verdict::Right: showVerdict("str_correct", "icon:check_circle", WinManager::greenColor); break;
    case Verdict::Wrong: showVerdict("str_stat_fail", "icon:cancel", WinManager::redColor); break;
    case Verdict::Fail: showVerdict("str_fail", "icon:cancel", WinManager::redColor); break;
    case Verdict::TimeIsUp: showVerdict("str_time_out", "icon:alarm", WinManager::redColor); break;
    }
    // The slide starts from the sheet's full height.
    node().layOutNow();
    Popup::Start();
    if (sw().getAutoSoundOn() && playsWordUnasked()) {
        callAfter(autoSoundDelay, [this] {
            // The pop-up may be closed within the delay, and the sound would then play over what
            // follows.
            if (!isPulled())
                soundBtn();
        });
    }
}

void AnswerResultPopup::showVerdict(const QString& key, const QString& icon, Color color)
{
    failLabel.setText(localize(key).toUpper());
    failLabel.setColor(color);
    verdictIcon.setSprite(icon);
    verdictIcon.setColor(color);
}

/// Only where the exercise itself has kept the word back.
bool AnswerResultPopup::playsWordUnasked() const
{
    // After typing, the word is played for any verdict but `Right`; the next two exercises play it
    // whatever the verdict, and the others leave it to the button.
    switch (qsm->gameType) {
    case GameType::GameTypeKeyboard: return _verdict != Verdict::Right;
    case GameType::GameTypeVariantsReverse:
    case GameType::GameTypeSentece: return true;
    default: return false;
    }
}

void AnswerResultPopup::backClicked()
{
    // Once the pop-up is pulled, a further call does nothing, so the series isn't moved on again.
    if (isPulled())
        return;
    Popup::backClicked();
    qsm->NextQuestion();
}

void AnswerResultPopup::addToSpec()
{
    if (isPulled())
        return;
    backClicked();
    // `backClicked` has already asked for the next question, so the word comes from the pop-up's
    // own copy and not from `qsm`.
    SpecLessonsCtrl::addQuestion(currentQuestion, "pvp_answer", true);
}
