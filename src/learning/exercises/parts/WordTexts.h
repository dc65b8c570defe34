#pragma once

#include "engine/ui/Text.h"

struct Question;

/// A word as the exercises show it.
namespace WordTexts {

QString english(const Question& word);
/// In square brackets; empty for a word that has none.
QString transcription(const Question& word);
/// The example sentence with the word in colour.
Text sentence(const Question& word, const QString& language);
/// The English example sentence with dots for the word.
Text sentenceWithGap(const Question& word);
/// "to go" gives "go".
QString withoutLeadingTo(const QString& english);
/// What the learner spells: the English word up to its first comma, without a leading "to ".
QString toSpell(const Question& word);

} // namespace WordTexts
