#pragma once

#include "storage/records/Question.h"
#include "ui/Window.h"

class QuestionSireesManager;

/// The learning step: one card for each word.
class LearnWordWindow : public Window {
public:
    void setQuestionSireesManager(std::shared_ptr<QuestionSireesManager> engine) { qsm = std::move(engine); }
    void setItsLearned(bool t) { itsLearned = t; }
    void setQuestion(const Question& word, int cur, int all);

private:
    std::shared_ptr<QuestionSireesManager> qsm;
    bool itsLearned = false;
};
