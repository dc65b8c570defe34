/*
 * Chooses, for each state of a series, where the text window sits and what the hand points at. The
 * series functions build on two helpers: message for plain text, pointer for a highlighted
 * control. A pointer holds a locator, bound here to a window but called later by the overlay on
 * each update, so the frame and the hand follow a control that moves or resizes.
 */
#include "learning/tutorial/TutorialLayout.h"

#include "duels/board/PvpWin.h"
#include "duels/hub/PvpChellingeWin.h"
#include "duels/matchmaking/PlayerFinded.h"
#include "home/MainWin.h"
#include "learning/exercises/QuizWin.h"
#include "learning/lesson/QuestionSiriesWin.h"
#include "ui/WinManager.h"
#include "vocabulary/translator/TranslatorWin.h"

namespace {

constexpr double pointsUp = 0;
constexpr double pointsLeft = 90;
constexpr double pointsRight = -90;
constexpr Vec2 leftEdge{-1, 0};
constexpr double fromLeftEdgeToStepIcon = 113;
/// Keeps the duel list and the board in view.
constexpr double belowTheBoard = -350;

using Locator = std::function<TutorialTarget()>;

/// Unset when there is no such window, so that the hand never points at nothing.
template <class Win, class Size>
Locator locate(const Ref<Window>& asker, Vec2 (Win::*centre)() const, Size size)
{
    // The asking window wins if it has the right type; otherwise the stack is searched.
    const Ref<Win> window = asker.as<Win>() ? asker.as<Win>() : WinManager::instance().findWindowInStack<Win>();
    if (!window)
        return {};
    return [window, centre, size]() -> TutorialTarget {
        // The locator is called long after it was made, so the window is checked again and an
        // empty target returned if it has gone.
        if (!window)
            return {};
        // Size is either a fixed Vec2 or a getter of the window, which is asked anew on each call.
        if constexpr (std::is_same_v<Size, Vec2>)
            return {(*window.*centre)(), size};
        else
            return {(*window.*centre)(), (*window.*size)()};
    };
}

TutorialLayout message(double positionY = 0)
{
    TutorialLayout layout;
    layout.positionY = positionY;
    return layout;
}

/// The learner goes on by tapping the target itself.
TutorialLayout pointer(double positionY, Locator target, double rotation, Vec2 offset)
{
    TutorialLayout layout = message(positionY);
    // With no window to point at, a tap anywhere goes on, so the learner is not stuck before a
    // message that names a missing control.
    layout.tapOn = !target;
    layout.tapWin = std::move(target);
    layout.hendRotation = rotation;
    layout.hendPosition = offset;
    return layout;
}

TutorialLayout startLayout(int state, const Ref<Window>& asker)
{
    switch (state) {
    case 3:
        return pointer(0, locate(asker, &MainWin::getFirstOnMapLessonBtnPos, &MainWin::getLessonBtnSize), pointsUp,
                       {0, -20});
    case 5: {
        // At the step's icon, however wide the row is.
        TutorialLayout layout =
            pointer(-90, locate(asker, &QuestionSiriesWin::getLearnBtnPos, &QuestionSiriesWin::getLearnBtnSize),
                    pointsRight, {fromLeftEdgeToStepIcon, 0});
        // The offset now counts from the left edge: in a row 600 wide the fingertip is at 113 -
        // 300 = -187 from the centre, in one 800 wide at -287, both 113 inside the edge.
        layout.hendFrom = leftEdge;
        return layout;
    }
    default: return message();
    }
}

TutorialLayout duelLayout(int state, const Ref<Window>& asker)
{
    /// The bot's row spans the list.
    constexpr Vec2 botRowSize{2000, 100};
    constexpr Vec2 cellSize{100, 100};
    switch (state) {
    case 1:
    case 2: return message();
    case 3:
        return pointer(0, locate(asker, &PvpChellingeWin::getRndBtnPosition, &PvpChellingeWin::getRndBtnSize),
                       pointsLeft, {150, 0});
    case 4: {
        TutorialLayout layout = pointer(
            0, locate(asker, &PlayerFinded::getAcceptBtnPos, &PlayerFinded::getAcceptBtnSize), pointsLeft, {150, 0});
        // The hand alone is shown; without the text window the overlay also skips loading a voice.
        layout.showWin = false;
        return layout;
    }
    case 5: return message(-50);
    case 6:
        return pointer(belowTheBoard, locate(asker, &PvpChellingeWin::getBotChellengeBtnPosition, botRowSize),
                       pointsRight, {-110, 0});
    case 10:
        return pointer(belowTheBoard, locate(asker, &PvpWin::getActiveMapElementPosition, cellSize), pointsRight,
                       {-60, 0});
    // States 7 to 9 and 11 are plain messages, kept low like the pointers of 6 and 10.
    default: return message(belowTheBoard);
    }
}

TutorialLayout hintLayout(const Ref<Window>& asker)
{
    // The empty size leaves the frame without extent, so the hand is placed from the button's
    // centre alone.
    TutorialLayout layout = pointer(-220, locate(asker, &QuizWin::getHintBtnPos, Vec2{}), pointsRight, {-100, 0});
    // Overrides what pointer chose: the hand still shows, but a tap anywhere closes the hint, and
    // the overlay does not close itself when the window below changes.
    layout.tapOn = true;
    return layout;
}

TutorialLayout translatorLayout(int state, const Ref<Window>& asker)
{
    // The second state points at the highlighted word, with the fingertip 30 below its centre.
    if (state != 2)
        return message();
    return pointer(0, locate(asker, &TranslatorWin::getWordHighlitePos, &TranslatorWin::getWordHighliteSize), pointsUp,
                   {0, -30});
}

} // namespace

TutorialLayout tutorialLayout(TutorialSiries type, int state, const Ref<Window>& asker)
{
    switch (type) {
    case TutorialSiries::Start: return startLayout(state, asker);
    case TutorialSiries::OnLinePVP: return duelLayout(state, asker);
    case TutorialSiries::Hint: return hintLayout(asker);
    // Raised 200 above the middle; series without a case here stay centred.
    case TutorialSiries::ExerciseResult: return message(200);
    case TutorialSiries::Translator: return translatorLayout(state, asker);
    default: return message();
    }
}
