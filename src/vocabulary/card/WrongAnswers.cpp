/*
 * Shows one tab per course and, below, the learned words of the chosen one. Start builds the tabs
 * and opens the current course; a tap on a tab goes the same way through fillWordForChapter. That
 * method clears the old chips and starts a routine that creates the new ones, with the handle in
 * _filling so that the next choice can stop it.
 */
#include "vocabulary/card/WrongAnswers.h"

#include "home/words/WordFillerButton.h"
#include "storage/DBBehaviour.h"
#include "ui/Localize.h"
#include "ui/WinManager.h"

REGISTER_COMPONENT(WrongAnswers);

namespace {

constexpr int courseCount = 6;
constexpr double tabGap = 10;
constexpr Color idleGrey = Color::rgb(163, 163, 163);

} // namespace

void WrongAnswers::Start()
{
    Window::Start();
    // The tabs must exist before the first fill, which colours them.
    createTabs();
    fillWordForChapter(sw().getCourseNumber());
}

void WrongAnswers::createTabs()
{
    // Dividing by one more than the number of tabs leaves room for the gaps: an anchor 700 wide
    // gives tabs of 100, and the five gaps of 10 fit into the spare 100.
    const double width = btnAnchor.width() / (courseCount + 1);
    for (int i = 0; i < courseCount; ++i) {
        const int course = i + 1;
        const Button tab(Templates::instantiate("Prefabs/elements/chapterBtn", btnAnchor));
        tab.setName("course" + QString::number(course));
        tab.setAnchors({0.5, 1}, {0.5, 1});
        tab.setWidth(width);
        tab.find("infoBack").setActive(true);
        // Centres the row on the anchor. For six tabs the factor runs from -2.5 to 2.5, so with a
        // width of 100 they lie from -275 to 275.
        tab.setAnchoredPosition({(i - (courseCount - 1) / 2.0) * (width + tabGap), 0});
        Label(tab.find("Text")).setText(formatText("{0} {1}", course, localize("str_course")));
        Label(tab.find("info")).setNumber(ww().getCountLearnedQuestionsForCourse(course));
        tab.onClick(this, [this, course] { fillWordForChapter(course); });
        btns.push_back(tab);
    }
}

void WrongAnswers::fillWordForChapter(int ch)
{
    colorTabs(ch);
    // The old routine works on the same wordButtons and wordsHolder, so it has to stop before they
    // are emptied. Otherwise it could go on adding chips of the former course.
    _filling.stop();
    wordButtons.clear();
    wordsHolder.destroyChildren();
    scroll.setScrollOffset(0);
    _filling = startRoutine(createChips(ch));
}

void WrongAnswers::colorTabs(int ch)
{
    for (int i = 0; i < std::ssize(btns); ++i) {
        const bool chosen = i + 1 == ch;
        btns[i].setColor(chosen ? WinManager::blueColor : Color::white());
        Label(btns[i].find("Text")).setColor(chosen ? Color::white() : idleGrey);
        Label(btns[i].find("info")).setColor(chosen ? WinManager::darkBlueColor : Color::white());
        Image(btns[i].find("infoBack")).setColor(chosen ? Color::white() : idleGrey);
    }
}

Routine WrongAnswers::createChips(int ch)
{
    const std::vector<QuestionHistory> words = ww().getSortLearnedQuestionsForCourse(ch);
    emptyState.setActive(words.empty());
    co_await WordFillerButton::createWords(wordButtons, words, wordsHolder, WordFillerButton::defaultSort,
                                           WordFillerButton::NoLineLimit, WordStatPlace::Statistic);
    // Runs once createWords has finished, when wordButtons is complete.
    for (int n = 0; n < std::ssize(wordButtons); ++n) {
        wordButtons[n]->setBackgroundColor(Color::white());
        wordButtons[n]->showWordProgress(n);
    }
}
