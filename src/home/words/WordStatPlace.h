#pragma once

/// Where a word's card is opened from.
enum class WordStatPlace { Lesson = 0, Statistic = 1 };
