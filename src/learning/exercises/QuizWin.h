#pragma once

#include "storage/records/Question.h"
#include "ui/Window.h"

class QuestionSireesManager;

/// Base of the exercise windows.
class QuizWin : public Window {
public:
    void setQuestionSireesManager(std::shared_ptr<QuestionSireesManager> engine) { qsm = std::move(engine); }
    virtual void SetQuestion(const Question& question);
    void setTime();
    virtual void SetEnemyResult(int enemyRes, const QString& enemyName);
    Vec2 getHintBtnPos() const;

    std::shared_ptr<QuestionSireesManager> qsm;
};
