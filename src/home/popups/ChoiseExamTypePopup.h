#pragma once

#include "ui/Popup.h"

/// Shows how far an exam is passed at each of its three difficulties, and starts it at the one chosen.
class ChoiseExamTypePopup : public Popup {
public:
    static constexpr auto templatePath = "Prefabs/Popups/ChoiseExamTypePopup";
    static Ref<ChoiseExamTypePopup> push();

    Ref<ChoiseExamTypePopup> setExamNumber(int exam);
    void beginerClicked() { startExam(1); }
    void intermidClicked() { startExam(2); }
    void advancedClicked() { startExam(3); }

private:
    void showProgress(const Node& row, int difficulty) const;
    void startExam(int difficulty);

    Button beginerBtn{this, "beginerButton", &ChoiseExamTypePopup::beginerClicked};
    Button intermidBtn{this, "intermidButton", &ChoiseExamTypePopup::intermidClicked};
    Button advancedBtn{this, "advancedButton", &ChoiseExamTypePopup::advancedClicked};
    Button closeBtn{this, "closeButton", &ChoiseExamTypePopup::backClicked};
    int examNumber = 0;
};
