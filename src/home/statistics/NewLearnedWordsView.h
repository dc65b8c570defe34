/*
 * Tells the base grid which ids to show and that they are not the liked words.
 */
#pragma once

#include "home/statistics/WordGridView.h"

/// Every learned word.
class NewLearnedWordsView : public WordGridView {
private:
    std::vector<QString> readWordIds(int sortType) const override;
    bool holdsLikedWords() const override { return false; }
};
