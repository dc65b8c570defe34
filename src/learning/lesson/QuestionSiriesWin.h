#pragma once

#include "learning/lesson/GameStepBtn.h"
#include "learning/lesson/LessonLeftPanel.h"
#include "ui/Window.h"

class QuestionSireesManager;
class SessionInfo;
class WordFillerButton;
struct QuestionFullInfo;

/// The lesson screen: the words of a lesson or personal list, and the six steps in which they are learned.
class QuestionSiriesWin : public Window {
public:
    /// Shows the screen for a lesson or personal list.
    static Ref<QuestionSiriesWin> open(int lessonNumber);

    void setLessonNumber(int n) { stage_number = n; }
    /// Whether it shows a lesson of a course.
    bool isLesson() const;
    Vec2 getLearnBtnPos() const;
    Vec2 getLearnBtnSize() const;
    void gameBtnClicked(GameType type);
    void setAllSiriesResult();
    /// Refreshes the words and the button of one step.
    void setSiriesResult(GameType type);

    /// The words that need work first: most errors, then most hints, then most points; skipped words last. The errors
    /// of a learned word no longer count.
    static void withPointsSort(std::vector<QuestionFullInfo>& words);

    void active() override;
    void appear() override;
    void disappear() override;
    void backClicked() override;

    int stage_number = 0;

private:
    void Initialize();
    void refreshWords();
    Routine fillWords();
    void fitFieldsToWords();
    void realTutorialProc();
    bool isAnyExerciseBegun() const;

    Label title{this, "title"};
    Button backButton{this, "backButton", &QuestionSiriesWin::backClicked};
    Node wordFieldBack{this, "wordFieldBack"};
    /// Holds the step buttons and the left panel.
    Node gameBtnsFieldBack{this, "gameBtnsFieldBack"};
    /// Indexed by the step's slot.
    Children<GameStepBtn> gameBtns{this};
    Child<LessonLeftPanel> leftPanel{this, "leftPanel"};
    bool oldComplited = false;
    bool isRepeatePopUpShowed = false;
    std::vector<Ref<WordFillerButton>> wordFillerButtons;
    std::shared_ptr<SessionInfo> sessionInfo;
    std::shared_ptr<QuestionSireesManager> qsm;
    RoutineHandle fillInProgress;
};
