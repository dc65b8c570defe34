/*
 * Maps each window type to the path of the template it is built from, with one shared path for
 * whatever has no template of its own.
 */
#include "ui/WindowType.h"

// The switch has no default label, so a compiler that checks switches over enums can point out a
// new enumerator that was not added here. A type added without a case would get the path at the
// end.
QString getPrefabNameForWindowType(WindowType wt)
{
    using enum WindowType;
    switch (wt) {
    case MainWindow: return "Prefabs/MainWindow";
    // This path differs from the one for MainWindow by its ending only, and it is not the fallback
    // path either, so the three are easily mixed up.
    case WindowTypeMap: return "Prefabs/MainWin";
    case WindowTypeRaiting: return "Prefabs/RatingWin";
    case WinQuestion: return "Prefabs/firstTypeQuizWin";
    case WinQuestionST: return "Prefabs/secondTypeQuizWin";
    case WindowTypeChallenge: return "Prefabs/pvp/pvpChallengeWin";
    case WindowTypePVPWin: return "Prefabs/pvp/pvpWin";
    case WindowTypeDuelStat: return "Prefabs/pvp/DuelStat";
    case WindowTypeUserList: return "Prefabs/pvp/pvpFavoritesWin";
    case WindowTypeAvatarChoise: return "Prefabs/AvatarChoiseWin";
    case WindowTypeWrongAnswers: return "Prefabs/WrongAnswers";
    case WindowTypeTutorial: return "Prefabs/Tutorial";
    case WindowTypeQuestionSiriesWin: return "Prefabs/QuestionSiriesWin";
    case WindowTypeLearnWordWindow: return "Prefabs/LearnWordWindow";
    case WindowTypeChat: return "Prefabs/Dialogs/Chat";
    case WindowTypeProfile: return "Prefabs/ProfileWin";
    case WindowTypePvpRaiting: return "Prefabs/PvpRaiting";
    case WinQuestionSound: return "Prefabs/TypeQuizWin";
    case WinQuestionSort: return "Prefabs/SortQuizWin";
    case GameTypeFullKeyboard: return "Prefabs/FullKeyboardCustom";
    case WinStatistic: return "Prefabs/StatisticWin";
    case WindowTypeTranslator: return "Prefabs/TranslatorWin";
    case WindowTypeSpecLessons: return "Prefabs/SpecLessonsWin";
    case GameTypeVoiceRecognize: return "Prefabs/GameTypeVoiceRecognize";
    case CategoryList: return "Prefabs/categoryes/CategoryesListWin";
    case CategoryWordList: return "Prefabs/categoryes/WordsInCategoryWin";
    case DialogsWin: return "Prefabs/Dialogs/DialogsWin";
    case DialogWin: return "Prefabs/Dialogs/DialogWin";
    case Login: return "Prefabs/Account/Login";
    case Register: return "Prefabs/Account/Register";
    case StartResetPassword: return "Prefabs/Account/StartResetPassword";
    case EndResetPassword: return "Prefabs/Account/EndResetPassword";
    // These two leave the switch and get the fallback path.
    case WindowTypeNone:
    case WindowTypePopup: break;
    }
    // Also reached by a number cast to WindowType that matches no enumerator, such as 27.
    return "Prefabs/MapWin";
}
