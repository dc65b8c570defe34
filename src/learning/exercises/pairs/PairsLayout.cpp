#include "learning/exercises/pairs/PairsLayout.h"

#include "app/base/Utils.h"

#include <algorithm>

double PairsLayout::rowHeight(double contentHeight)
{
    constexpr double rows = 10;
    constexpr double lowest = 80;
    constexpr double highest = 250;
    constexpr double usedShare = 0.93;
    return std::clamp(contentHeight / rows, lowest, highest) * usedShare;
}

int PairsLayout::backDiameter(double rowHeight)
{
    constexpr int rowGap = 10;
    const int wordHeight = int(rowHeight) - rowGap;
    return std::ranges::min({66, 78, 88, 110, 134}, {}, [wordHeight](int size) { return std::abs(size - wordHeight); });
}

std::vector<int> PairsLayout::shuffledRows(int count)
{
    std::vector<int> pending;
    for (int word = 0; word < count; ++word)
        pending.insert(pending.begin() + (word > 1 ? Utils::RandomValue(0, word - 1) : 0), word);

    std::vector<int> rows;
    for (int row = 0; row < count; ++row) {
        const auto taken = pending.begin() + (pending.front() == row && pending.size() > 1 ? 1 : 0);
        rows.push_back(*taken);
        pending.erase(taken);
    }
    return rows;
}
