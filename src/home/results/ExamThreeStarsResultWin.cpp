/*
 * Opens a pop-up whose title, text, sound and views follow from one exam attempt.
 */
#include "home/results/ExamThreeStarsResultWin.h"

#include "ui/Localize.h"
#include "ui/WinManager.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(ExamThreeStarsResultWin);

Ref<ExamThreeStarsResultWin> ExamThreeStarsResultWin::push()
{
    return WinManager::pushPopup<ExamThreeStarsResultWin>("Prefabs/Popups/ExamThreeStarsResultWin");
}

void ExamThreeStarsResultWin::Start()
{
    Popup::Start();
    // The flag is false until setLevelNumber sets it, so a win is heard only if that call comes
    // before Start.
    if (_passed)
        SoundManager::instanse().winSound();
}

void ExamThreeStarsResultWin::setLevelNumber(int lessonNumber, const std::vector<QuestionAnswer>& answers, bool isWin)
{
    _passed = isWin;
    // Upper case is applied to the translated text, not to the key.
    title.setText(localize(isWin ? "str_exam_complited_title" : "str_exam_not_complited").toUpper());
    info.setText(localize(isWin ? "str_exam_complited_info" : "str_exam_not_complited_info"));
    loadViews(*this, views, lessonNumber, answers);
}
