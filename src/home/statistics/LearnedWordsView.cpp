/*
 * Reads the learned-word figures once and draws both a summary and a curve from them while the
 * spinner shows.
 */
#include "home/statistics/LearnedWordsView.h"

#include "home/statistics/Summaries.h"
#include "storage/DBController.h"
#include "ui/Localize.h"

REGISTER_COMPONENT(LearnedWordsView);

void LearnedWordsView::Init()
{
    title.setText(localize("str_words_learned"));
}

Routine LearnedWordsView::UpdateInfo()
{
    co_await beginLoad();
    const std::vector<int> learnWordsStat = DBController::Instance()->getLearnedWordsStats();
    // Lets a frame pass between the read and the drawing.
    co_await nextFrame();
    showSummary(summariseLearnedWords(learnWordsStat), "str_words_average");
    co_await lineGraph->show(learnedWordsCurve(learnWordsStat));
    co_await endLoad();
}
