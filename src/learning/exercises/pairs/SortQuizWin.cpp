#include "learning/exercises/pairs/SortQuizWin.h"

#include "learning/exercises/pairs/PairsLayout.h"
#include "learning/exercises/parts/AnswerFeedback.h"
#include "learning/exercises/parts/AutoSoundToggle.h"
#include "learning/exercises/parts/WordTexts.h"
#include "learning/lesson/StepProgress.h"
#include "learning/series/QuestionSireesManager.h"
#include "storage/DBBehaviour.h"
#include "storage/content/QuestionsConfig.h"
#include "ui/WinManager.h"
#include "ui/tweens/Animations.h"
#include "vocabulary/sound/SoundManager.h"

REGISTER_COMPONENT(SortQuizWin);

using enum WordSortElemState;

namespace {

constexpr double gap = 10;
constexpr double moveTime = 0.2;
constexpr double endDelay = 1;
constexpr double pairPulseScale = 1.05;

bool isKnown(const Question& word)
{
    return ww().isWordSkiped(word.questionId);
}

} // namespace

void SortQuizWin::SetQuestion(const Question&)
{
    questions = qsm->getQuestionsForAnswer();
    lessonProgress->createSteps(int(questions.size()));
    lessonProgress->setTexts(1, qsm->questionsCount(), {});
    showTitle("str_make_up_pairs");
    autoSoundOffBtn->node().setActive(false);
    // The rows divide the height that a very long screen leaves them.
    longScreenFitt();
    addOpenPairs();
    addReadyPairs();
}

void SortQuizWin::addOpenPairs()
{
    const std::vector<int> translations = PairsLayout::shuffledRows(int(questions.size()));
    for (int row = 0; row < std::ssize(questions); ++row) {
        leftColumnList.push_back(createWord(row, questions[row], Column::Left));
        leftColumnList.back()->setDel(guard(&SortQuizWin::leftWordTap));
        rightColumnList.push_back(createWord(row, questions[translations[row]], Column::Right));
        rightColumnList.back()->setDel(guard(&SortQuizWin::rightWordTap));
    }
}

/// The rest of the lesson stands below, paired already: first what is done, then what is known.
void SortQuizWin::addReadyPairs()
{
    std::vector<Question> rest = qsm->getQuestions();
    std::erase_if(rest, [this](const Question& word) {
        return std::ranges::count(questions, word.questionId, &Question::questionId) > 0;
    });
    std::ranges::partition(rest, std::not_fn(isKnown));
    int row = int(questions.size());
    for (const Question& word : rest) {
        for (const Column column : {Column::Left, Column::Right}) {
            const Ref<WordSortElem> elem = createWord(row, word, column);
            elem->btn.setInteractable(false);
            elem->setState(isKnown(word) ? Skiped : Choisen);
        }
        ++row;
    }
}

Ref<WordSortElem> SortQuizWin::createWord(int row, const Question& q, Column column)
{
    const bool isLeft = column == Column::Left;
    const double width = content.width() / 2;
    const double height = PairsLayout::rowHeight(content.height());
    const auto elem = Templates::instantiate<WordSortElem>("Prefabs/elements/wordSortElem", content);
    elem->node().setName(isLeft ? "word" : "translation");
    elem->node().set("radius", PairsLayout::backDiameter(height) / 2.0);
    elem->node().setSize({width - gap, height - gap});
    elem->node().setAnchoredPosition({(isLeft ? -1 : 1) * (width + gap) / 2, -row * height});
    elem->setState(White);
    elem->n = row;
    elem->questionId = q.questionId;
    elem->wordText.setText(isLeft ? WordTexts::english(q) : q.questionNativ());
    elem->audioLogo.setActive(!isLeft);
    return elem;
}

void SortQuizWin::leftWordTap(Ref<WordSortElem> elem)
{
    if (_isMoving)
        return;
    if (const Ref<WordSortElem> previous = std::exchange(choisenWord, nullptr))
        previous->setState(White);
    if (!elem->choisen()) {
        choisenWord = elem;
        elem->setState(Clicked);
    }
    SoundManager::instanse().playQuestion(QuestionsConfig::instance().getQuestionById(elem->questionId));
}

void SortQuizWin::rightWordTap(Ref<WordSortElem> elem)
{
    if (!_isMoving && choisenWord && !elem->choisen())
        answerProcess(elem);
}

void SortQuizWin::answerProcess(const Ref<WordSortElem>& elem)
{
    for (const Ref<WordSortElem>& translation : rightColumnList) {
        if (translation->state() == Wrong)
            translation->setState(White);
    }
    if (const Question* word = wordPairedWith(*elem)) {
        movePair(elem, std::exchange(choisenWord, nullptr)->n, word->questionId);
        return;
    }
    elem->setState(Wrong);
    AnswerFeedback::shake(this, elem->node());
    currentQuestion = QuestionsConfig::instance().getQuestionById(choisenWord->questionId);
    qsm->setAnswer(choisenWord->questionId, 0, 0, false, 1, false);
}

const Question* SortQuizWin::wordPairedWith(const WordSortElem& translation) const
{
    // By the captions: the learner cannot tell two identical ones apart.
    const auto word = std::ranges::find_if(questions, [&](const Question& candidate) {
        return WordTexts::english(candidate) == choisenWord->wordText.text() &&
               candidate.questionNativ() == translation.wordText.text();
    });
    return word == questions.end() ? nullptr : &*word;
}

void SortQuizWin::movePair(const Ref<WordSortElem>& elem, int row, const QString& questionId)
{
    _isMoving = true;
    const Node displaced = rightColumnList[row]->node();
    const Vec2 from = elem->node().anchoredPosition();
    const Vec2 to = displaced.anchoredPosition();
    elem->node().setAsLastSibling();
    animate<PosAnimation>(this, displaced, moveTime, to, from);
    animate<PosAnimation>(this, elem->node(), moveTime, from, to)->setEndDel([this, elem, row, questionId] {
        placePair(elem, row, questionId);
    });
}

void SortQuizWin::placePair(const Ref<WordSortElem>& elem, int row, const QString& questionId)
{
    _isMoving = false;
    recomputeIndexes(elem->n, row);
    for (const Ref<WordSortElem>& half : {leftColumnList[row], elem}) {
        half->setState(Choisen);
        AnswerFeedback::pulse(this, half->node(), pairPulseScale);
    }
    questions.erase(std::ranges::find(questions, questionId, &Question::questionId));
    qsm->setAnswer(questionId, 0, 0, true, 0, false);
    lessonProgress->setStepState(questinNumber++, StepProgress::StepState::Right);
    if (questions.empty())
        callAfter(endDelay, [this] { qsm->stopGame(); });
}

void SortQuizWin::recomputeIndexes(int firstRow, int secondRow)
{
    std::swap(rightColumnList[firstRow], rightColumnList[secondRow]);
    rightColumnList[firstRow]->n = firstRow;
    rightColumnList[secondRow]->n = secondRow;
}
