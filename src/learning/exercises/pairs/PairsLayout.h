#pragma once

#include <vector>

/// The arithmetic of the matching-pairs exercise.
namespace PairsLayout {

double rowHeight(double contentHeight);
/// The diameter of the round ends of a word in a row of that height.
int backDiameter(double rowHeight);
/// For each row of the right column, the left row whose translation it shows. Only the last row can face its own word.
std::vector<int> shuffledRows(int count);

} // namespace PairsLayout
