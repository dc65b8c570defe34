#include "learning/exercises/parts/ExampleSentence.h"

#include "learning/exercises/parts/WordTexts.h"
#include "storage/DBBehaviour.h"
#include "storage/content/Localization.h"
#include "storage/records/Question.h"
#include "vocabulary/sound/TTSFasad.h"

REGISTER_COMPONENT(ExampleSentence);

void ExampleSentence::Awake()
{
    sentensBtnLoader->setClickEvent(guard(&ExampleSentence::soundBtnSentence));
}

void ExampleSentence::show(const Question& word)
{
    _spoken = word.sentenceLang(Localization::getDirLearningTo());
    sentenceFromLabel.setText(WordTexts::sentence(word, Localization::getDirLearningTo()));
    sentenceToLabel.setText(WordTexts::sentence(word, sw().getNativeLanguage()));
    sentensBtnLoader->node().setActive(!_spoken.isEmpty());
}

void ExampleSentence::soundBtnSentence()
{
    TTSFasad::instance().Speak(_spoken, sentensBtnLoader->completion());
}
