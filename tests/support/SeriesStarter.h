#pragma once

#include "learning/series/QuestionSireesManager.h"

/// Ways into an exercise that skip the screens before it, for tests and pictures of the exercises themselves.
namespace SeriesStarter {

using Engine = std::shared_ptr<QuestionSireesManager>;
using Kind = QuestionSireesManager::QuestionSiriesType;

Engine lessonStep(GameType type, int lesson = 1);
/// Asks exactly these words, in a series of that kind. Its ending finds no lesson, exam or duel behind it, so only a
/// series of the kind `None` may be played to the end.
Engine ask(std::vector<Question> words, GameType type, Kind kind = Kind::None);
/// The speech exercise, which no series opens by itself.
Engine speech(std::vector<Question> words);

/// The course word with this English text.
Question courseWord(const QString& english);
/// The course word with the longest English text among those that match.
Question longestCourseWord(const QString& pattern);

} // namespace SeriesStarter
