#pragma once

#include "storage/records/QuestionAnswer.h"

class AppDriver;

/// Progress written straight into the database, for what would take too long to play.
namespace SeededProgress {

/// The lesson's word ids, in the content's order. This and the next two need the workers: use `AppDriver::seed`.
std::vector<QString> wordsOf(int lesson);
/// Completes the lesson with every word learned. Of its first `faultyWords` words, word k took k + 1 errors and a hint.
void learnLesson(int lesson, int faultyWords = 0);
/// An exam's worth of answers to the words of lessons 1 and 2: answer k took 2 + k % 7 seconds, and every fourth had
/// errors.
std::vector<QuestionAnswer> examAnswers(int count);

/// Moves the clock on to the 30th day of a month with a lesson on every day but each seventh: 26 lessons, lesson n with
/// n % 4 faulty words. Day d took 300 + 60 × (7d % 11) seconds.
void playMonth(AppDriver& app);

} // namespace SeededProgress
