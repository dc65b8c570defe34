/*
 * Sets a title, then asks for the 15 hardest words and shows them as chips, each given its
 * position.
 */
#include "home/statistics/HardestWordsView.h"

#include "home/words/WordFillerButton.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"

REGISTER_COMPONENT(HardestWordsView);

void HardestWordsView::Init()
{
    title.setText(localize("str_top_hardest_words"));
}

Routine HardestWordsView::UpdateInfo()
{
    constexpr int wordCount = 15;
    constexpr int lineCount = 3;

    co_await beginLoad();
    WordFillerButton::List chips;
    co_await WordFillerButton::createWords(chips, ww().getHardestWords(wordCount), wordsHolder,
                                           WordFillerButton::defaultSort, lineCount, WordStatPlace::Statistic);
    // Decided only after createWords has been awaited, as the list starts empty; a single chip is
    // enough to hide the note.
    emptyNote.setActive(chips.empty());
    for (int i = 0; i < int(chips.size()); ++i)
        chips[i]->showWordProgress(i);
    co_await endLoad();
}
