/*
 * Supplies the learned words' ids to the base grid, passing on its sort type.
 */
#include "home/statistics/NewLearnedWordsView.h"

#include "storage/DBBehaviour.h"

REGISTER_COMPONENT(NewLearnedWordsView);

std::vector<QString> NewLearnedWordsView::readWordIds(int sortType) const
{
    return ww().getLearnedWords(sortType);
}
