#pragma once

#include "storage/records/GameType.h"
#include "ui/Window.h"

class GameStepBtn;
class LessonLeftPanel;
class QuestionSireesManager;
class SessionInfo;
class WordFillerButton;

/// The lesson screen: the words of a lesson or personal list, and the six steps in which they are learned.
class QuestionSiriesWin : public Window {
public:
    /// Shows the screen for a lesson or personal list.
    static Ref<QuestionSiriesWin> open(int lessonNumber);

    void setLessonNumber(int n) { stage_number = n; }
    /// Whether it shows a lesson of a course.
    bool isLesson() const;
    Vec2 getLearnBtnPos() const;
    /// Refreshes the words and the button of one step.
    void setSiriesResult(GameType type);

    int stage_number = 0;
};
