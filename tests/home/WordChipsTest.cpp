/*
 * Lays out word chips in a holder and checks their lines, order, badges and fill animation. show()
 * collects the words of the first lessons and runs the layout routine until it ends, and the tests
 * then measure the nodes of the resulting chips. The list `chips` and the `holder` last through a
 * whole test, so a second show() meets the chips of the first.
 */
#include "home/words/WordFillerButton.h"
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "support/SeededProgress.h"
#include "ui/WinManager.h"

namespace {

class WordChipsTest : public AppTest {
protected:
    WordChipsTest()
    {
        startAsReturningLearner();
        holder = Templates::instantiate("Pieces/ChipField", WinManager::canvasGO());
    }

    void show(int lessons, int maxLines)
    {
        std::vector<QuestionHistory> words;
        for (int lesson = 1; lesson <= lessons; ++lesson)
            std::ranges::copy(ww().getWordsForLesson(lesson), std::back_inserter(words));
        // The layout runs as a routine over several steps, so the chips may be read only once it
        // has stopped. Its owner is a member and outlives this call.
        const RoutineHandle flow = owner.startRoutine(WordFillerButton::createWords(
            chips, words, holder, WordFillerButton::defaultSort, maxLines, WordStatPlace::Statistic));
        app.runUntil([&] { return !flow.isRunning(); });
    }

    /// The right end of each line, top line first.
    std::vector<double> lineEnds() const
    {
        std::vector<double> ends;
        for (const Ref<WordFillerButton>& chip : chips) {
            const double x = chip->node().anchoredPosition().x;
            // A chip at x = 30 begins a line, so a new entry of 0 is added for it. The first chip
            // has to stand there, because back() below needs an entry; the others must keep a gap
            // of at least 10 from the chip before them.
            if (x == 30)
                ends.emplace_back();
            EXPECT_GE(x, ends.back() + 10);
            ends.back() = x + chip->node().width();
        }
        return ends;
    }

    double fillOf(int chip) const { return Image(chips[chip]->node().find("progress")).fill(); }

    Node holder;
    WordFillerButton::List chips;
    Owner owner;
};

TEST_F(WordChipsTest, FullLinesAreJustifiedAndWordsBeyondTheLimitLeftOut)
{
    show(4, WordFillerButton::NoLineLimit);
    ASSERT_EQ(chips.size(), 40u);
    const std::vector<double> ends = lineEnds();
    // The last line is left out, since it is not stretched to the right edge and must even end 20
    // or more before it.
    for (size_t line = 0; line + 1 < ends.size(); ++line)
        EXPECT_NEAR(ends[line], holder.width() - 40, 0.01);
    EXPECT_LE(ends.back(), holder.width() - 60);

    show(5, 3);
    EXPECT_EQ(lineEnds().size(), 3u);
    // Chips of the earlier, longer layout must be gone from the holder, as must words that found
    // no place in three lines.
    EXPECT_EQ(holder.children().size(), chips.size());
}

TEST_F(WordChipsTest, TroublesomeWordsComeFirstAndSkippedOnesLast)
{
    const std::vector<QString> ids = SeededProgress::wordsOf(1);
    // Five errors would put this word first, but skipping it outweighs them and sends it to the
    // end. Among the rest, an error comes before a non-zero fourth argument, that before a plain
    // answer, and words without an answer follow in lesson order.
    ww().setQuestionAnswer(ids[0], true, GameType::GameTypeSort, 0, true, 5);
    ww().setWordSkiped(ids[0], true);
    ww().setQuestionAnswer(ids[7], true, GameType::GameTypeSort, 0, true, 1);
    ww().setQuestionAnswer(ids[8], true, GameType::GameTypeSort, 2, true, 0);
    ww().setQuestionAnswer(ids[9], true, GameType::GameTypeSort, 0, true, 0);
    show(1, 3);

    std::vector<QString> order;
    for (const Ref<WordFillerButton>& chip : chips)
        order.push_back(chip->questionId);
    EXPECT_THAT(order,
                testing::ElementsAre(ids[7], ids[8], ids[9], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6], ids[0]));

    // A skipped chip ignores later progress and errors: its fill stays at 1 and its badge hidden.
    chips.back()->checkStatus();
    chips.back()->setProgress(0.2);
    chips.back()->setErrorsCount(5);
    EXPECT_EQ(fillOf(9), 1);
    EXPECT_FALSE(chips.back()->node().find("badge").isActiveInScene());
}

TEST_F(WordChipsTest, TheSameWordsAgainOnlyRefreshTheBadges)
{
    show(1, 3);
    const Ref<WordFillerButton> first = chips.front();
    // Moves the chip to a place no layout would choose. If the second show() laid the words out
    // again, the chip would not still be at x = 1.
    first->node().setAnchoredPosition({1, -2});
    ww().setQuestionAnswer(first->questionId, true, GameType::GameTypeSort, 0, true, 2);
    show(1, 3);
    EXPECT_EQ(chips.front(), first);
    EXPECT_NEAR(first->node().anchoredPosition().x, 1, 0.01);
    EXPECT_EQ(Label(first->node().find("count")).text(), "2");
}

TEST_F(WordChipsTest, AFillWaitsItsTurnAndALaterOneReplacesIt)
{
    show(1, 3);
    chips[4]->setProgressAnim(0.6, 4);
    // This fill to 1 is still waiting when the next call replaces it, so it must never take
    // effect; chip 5 ends at 0.2.
    chips[5]->setProgressAnim(1, 4);
    chips[5]->setProgressAnim(0.2, 0);
    // At 0.85 the delayed fill has not begun, and by 1.35 it is complete.
    app.runFor(0.85);
    EXPECT_EQ(fillOf(4), 0);
    app.runFor(0.5);
    EXPECT_DOUBLE_EQ(fillOf(4), 0.6);
    EXPECT_DOUBLE_EQ(fillOf(5), 0.2);
}

} // namespace
