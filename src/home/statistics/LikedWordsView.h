#pragma once

#include "home/statistics/WordGridView.h"

/// Every liked word.
class LikedWordsView : public WordGridView {
public:
    /// Has the view that is on screen, if any, read the liked words again.
    static void reloadIfShown();

private:
    std::vector<QString> readWordIds(int sortType) const override;
    bool holdsLikedWords() const override { return true; }
};
