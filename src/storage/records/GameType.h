#pragma once

#include <QString>

/// The kinds of exercise. The numbers are stored in settings and duels.
enum class GameType {
    /// Pick the translation of an English word.
    GameTypeVariants = 0,
    /// Pick the word hidden in a sentence.
    GameTypeSentece = 1,
    /// Build the word from offered letters.
    GameTypeKeyboard = 2,
    /// Build a heard word from offered letters.
    GameTypeSound = 3,
    /// Match words with their translations.
    GameTypeSort = 4,
    /// Type the word on a full keyboard.
    GameTypeFullKeyboard = 5,
    /// The learning card; nothing is scored.
    GameTypeLearn = 6,
    /// Pick the English word for a translation.
    GameTypeVariantsReverse = 7,
    /// Say the word.
    GameTypeVoiceRecognize = 8,
};

/// The member's name, as analytics events carry it; the number for a value that has none.
QString toText(GameType type);
