/*
 * Creates the rows once in Awake, and redraws them from storage whenever active or setLocal runs,
 * so words added on another screen show on return.
 */
#include "vocabulary/lists/SpecLessonsWin.h"

#include "app/base/AppConfig.h"
#include "engine/ui/Templates.h"
#include "ui/UIManager.h"
#include "vocabulary/lists/SpecLessonElem.h"

REGISTER_COMPONENT(SpecLessonsWin);

void SpecLessonsWin::Awake()
{
    // The names count from 1 and setStatus from 0: the row named "list1" draws index 0.
    for (int list = 1; list <= Quorvin::AppConfig::MagicNumber6; ++list) {
        specLessonBtns.push_back(Templates::instantiate<SpecLessonElem>(rowTemplate, rows));
        specLessonBtns.back()->node().setName("list" + QString::number(list));
    }
}

void SpecLessonsWin::active()
{
    Window::active();
    drawRows();
}

void SpecLessonsWin::setLocal()
{
    drawRows();
}

void SpecLessonsWin::addHardestClicked()
{
    UIManager::Show(WindowType::WindowTypeWrongAnswers);
}

void SpecLessonsWin::addTranslatorClicked()
{
    UIManager::Show(WindowType::WindowTypeTranslator);
}

void SpecLessonsWin::drawRows()
{
    for (size_t i = 0; i < specLessonBtns.size(); ++i)
        specLessonBtns[i]->setStatus(int(i));
}
