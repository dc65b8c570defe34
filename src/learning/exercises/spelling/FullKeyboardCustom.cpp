#include "learning/exercises/spelling/FullKeyboardCustom.h"

#include "learning/series/QuestionSireesManager.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(FullKeyboardCustom);

namespace {

constexpr int keyFontSize = 42;

} // namespace

void FullKeyboardCustom::Awake()
{
    for (const auto& key : SpellingLayout::keyboard(SpellingLayout::getKeyboardENChars(), alphabetPlaceAnchor.width()))
        addKey(key);
}

void FullKeyboardCustom::addKey(const SpellingLayout::Key& key)
{
    datalist.push_back(key.info);
    const Ref<CaracterBtn> button = addButton("Prefabs/elements/characterBtnColored", key.place);
    button->node().setName("key" + key.info.str.toUpper());
    button->setFontSize(keyFontSize);
    button->setCaption(key.info.str.toUpper());
    if (key.info.type == CharBtnType::BackspaceBtn)
        button->setIcon("icon:backspace");
    else if (key.info.str == " ")
        button->setIcon("icon:space_bar");
}

void FullKeyboardCustom::SetQuestion(const Question& question)
{
    SpellingQuizWin::SetQuestion(question);
    for (const Ref<CaracterBtn>& key : btns)
        key->setBackImgColor(WinManager::grayColor);
}

int FullKeyboardCustom::keyFor(QChar character) const
{
    const auto key = std::ranges::find_if(datalist, [character](const CharBtnInfo& info) {
        return info.type == CharBtnType::CharBtn && info.str == character;
    });
    return key == datalist.end() ? -1 : int(key - datalist.begin());
}

void FullKeyboardCustom::clickBtn(int n)
{
    if (!isWorking())
        return;
    if (datalist[n].type == CharBtnType::BackspaceBtn)
        takeBack();
    else
        enter(datalist[n].str.front());
}

void FullKeyboardCustom::AfterAdHintAction()
{
    QuizWin::AfterAdHintAction();
    if (!qsm->isExamSession()) {
        enter(expectedCharacter());
        return;
    }
    // An exam tells only which keys are needed.
    for (const QChar character : std::as_const(rightAnswer)) {
        if (const int n = keyFor(character); n >= 0)
            btns[n]->setBackImgColor(WinManager::greenColor);
    }
}
