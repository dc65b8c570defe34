/*
 * Declares a window that creates its rows in Awake and redraws them in place from active and
 * setLocal.
 */
#pragma once

#include "ui/Window.h"

class SpecLessonElem;

/// The learner's six personal lists, and two ways to fill them.
class SpecLessonsWin : public Window {
public:
    static constexpr auto rowTemplate = "Prefabs/elements/SpecLessonElem";

    void active() override;
    void addHardestClicked();
    void addTranslatorClicked();

private:
    void Awake() override;
    void setLocal() override;
    void drawRows();

    Button backButton{this, "backButton", &SpecLessonsWin::backClicked};
    Button addFromHardest{this, "addFromHardest", &SpecLessonsWin::addHardestClicked};
    Button addFromTranslator{this, "addFromTranslator", &SpecLessonsWin::addTranslatorClicked};
    Node rows{this, "rows"};
    // A row's position here is the index of the list it draws, so the order has to stay as Awake
    // made it.
    std::vector<Ref<SpecLessonElem>> specLessonBtns;
};
