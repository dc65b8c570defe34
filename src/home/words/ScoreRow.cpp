/*
 * Writes points, bar and error badge together, and hides the badge when there are no errors.
 */
#include "home/words/ScoreRow.h"

#include "storage/workers/DBWordsWorker.h"

void ScoreRow::showScore(int points, int errors)
{
    errorCount.setNumber(errors);
    errosCircle.setActive(errors > 0);
    pointsVal.setNumber(points);
    progress.setFill(double(points) / DBWordsWorker::MaxExercisePoints);
}
