#include "learning/exercises/spelling/LetterQuizWin.h"

#include "app/base/Utils.h"
#include "learning/series/QuestionSireesManager.h"
#include "ui/WinManager.h"

void LetterQuizWin::SetQuestion(const Question& question)
{
    SpellingQuizWin::SetQuestion(question);
    buildButtons();
}

bool LetterQuizWin::hasKeyFor(QChar character) const
{
    return character.isLetterOrNumber() || character == '-';
}

void LetterQuizWin::buildButtons()
{
    alphabetPlaceAnchor.destroyChildren();
    btns.clear();
    wrongBtns.clear();
    datalist = rightAnswer;
    datalist.removeIf([this](QChar character) { return !hasKeyFor(character); });
    Utils::Shuffle(datalist);

    const auto places = SpellingLayout::letterButtons(int(datalist.size()), WinManager::isWideScreen());
    alphabetPlaceAnchor.setSize(SpellingLayout::extent(places));
    for (int n = 0; n < datalist.size(); ++n)
        addButton("Prefabs/elements/characterBtn", places[n])->setCaption(datalist[n].toUpper());
}

void LetterQuizWin::clickBtn(int n)
{
    if (!isWorking())
        return;
    if (!enter(datalist[n])) {
        wrongBtns.push_back(n);
        paint(n, WinManager::redColor, Color::white());
        return;
    }
    for (const int wrong : std::exchange(wrongBtns, {}))
        paint(wrong, Color::white(), WinManager::darkBlueColor);
    paint(n, WinManager::greenColor, Color::white());
    if (!qsm->isExamSession())
        btns[n]->lockBtn();
}

void LetterQuizWin::paint(int n, Color back, Color caption)
{
    btns[n]->setBackImgColor(back);
    btns[n]->setTextColor(caption);
}

void LetterQuizWin::AfterAdHintAction()
{
    QuizWin::AfterAdHintAction();
    if (const auto n = int(datalist.indexOf(expectedCharacter())); n >= 0)
        clickBtn(n);
}
