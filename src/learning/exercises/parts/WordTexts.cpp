#include "learning/exercises/parts/WordTexts.h"

#include "storage/content/Localization.h"
#include "storage/records/Question.h"

namespace {

/// The learner's own words come back from the cloud, so their sentences may hold anything.
Question withLiteralSentences(Question word)
{
    for (QString* sentence : {&word.sentence_en, &word.sentence_ru, &word.sentence_es, &word.sentence_pt})
        *sentence = escapeMarkup(*sentence);
    return word;
}

} // namespace

QString WordTexts::english(const Question& word)
{
    return word.questionLang(Localization::getDirLearningTo());
}

QString WordTexts::transcription(const Question& word)
{
    return word.transcription.isEmpty() ? QString() : '[' + word.transcription + ']';
}

Text WordTexts::sentence(const Question& word, const QString& language)
{
    return rich(withLiteralSentences(word).sentenceLang(language, false, true));
}

Text WordTexts::sentenceWithGap(const Question& word)
{
    return rich(withLiteralSentences(word).sentenceLang(Localization::getDirLearningTo(), true, false));
}

QString WordTexts::withoutLeadingTo(const QString& english)
{
    const QString particle = "to ";
    return english.startsWith(particle) ? english.sliced(particle.size()).trimmed() : english;
}

QString WordTexts::toSpell(const Question& word)
{
    return withoutLeadingTo(english(word).section(',', 0, 0).trimmed());
}
