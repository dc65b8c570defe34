#pragma once

#include "storage/records/TutorialSiries.h"

#include <map>
#include <vector>

/// For each series, the number of the text and voice clip that each of its states shows.
const std::map<TutorialSiries, std::vector<int>>& tutorialSteps();
