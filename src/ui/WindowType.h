#pragma once

#include <QString>

enum class WindowType {
    MainWindow = -1,
    WindowTypeMap = 0,
    WindowTypeRaiting = 2,
    WinQuestion = 3,
    WinQuestionST = 4,
    WindowTypeChallenge = 5,
    WindowTypePVPWin = 6,
    WindowTypeDuelStat = 7,
    WindowTypeUserList = 8,
    WindowTypeAvatarChoise = 9,
    WindowTypeWrongAnswers = 10,
    WindowTypeTutorial = 11,
    WindowTypeNone = 12,
    WindowTypeQuestionSiriesWin = 13,
    WindowTypeLearnWordWindow = 14,
    WindowTypeChat = 15,
    WindowTypeProfile = 16,
    WindowTypePvpRaiting = 17,
    WindowTypePopup = 18,
    WinQuestionSound = 19,
    WinQuestionSort = 20,
    GameTypeFullKeyboard = 21,
    WinStatistic = 22,
    WindowTypeTranslator = 24,
    WindowTypeSpecLessons = 25,
    GameTypeVoiceRecognize = 26,
    CategoryList = 28,
    CategoryWordList = 29,
    DialogsWin = 30,
    DialogWin = 31,
    Login = 34,
    Register = 35,
    StartResetPassword = 36,
    EndResetPassword = 37,
};

/// Where a window enters from, and leaves to.
enum class eTranslation {
    TranslationNone,
    TranslationTop,
    TranslationBottom,
    TranslationLeft,
    TranslationRight,
    TranslationTopRightCornerScale,
    TranslationCustom,
};

/// The kinds of notice that the server pushes.
enum class ServMessType { PVPEvent, Chat };

/// The path of the template that opening by type builds.
QString getPrefabNameForWindowType(WindowType wt);
