/*
 * Checks the coordinates and sizes that the spelling and pairs layouts compute from widths, words
 * and counts. The layout functions are called directly, with a fixture just for the shuffle.
 * Horizontal positions are measured from the centre, and lower rows have smaller y.
 */
#include "learning/exercises/pairs/PairsLayout.h"
#include "learning/exercises/spelling/SpellingLayout.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(SpellingLayout, KeyboardFillsTheFirstLineAndSharesTheLast)
{
    const auto keys = SpellingLayout::keyboard(SpellingLayout::getKeyboardENChars(), 1000);
    ASSERT_EQ(keys.size(), 29);
    const auto keyOf = [&](const QString& str) {
        return *std::ranges::find_if(keys, [&](const SpellingLayout::Key& key) { return key.info.str == str; });
    };
    // Ten keys and nine gaps of 5 fill the 980 units from -490 to 490: (980 - 45) / 10 = 93.5.
    EXPECT_DOUBLE_EQ(keyOf("q").place.size.x, 93.5);
    EXPECT_DOUBLE_EQ(keyOf("q").place.position.x, -490 + 93.5 / 2);
    EXPECT_DOUBLE_EQ(keyOf("p").place.position.x, 490 - 93.5 / 2);
    // The second line has the first's keys, centred on its own width.
    EXPECT_DOUBLE_EQ(keyOf("a").place.size.x, 93.5);
    // Nine pitches of 98.5 count a gap after the last key too, so the line starts at -443.25 and
    // its first key is centred at -396.5.
    EXPECT_DOUBLE_EQ(keyOf("a").place.position.x, -(93.5 + 5) * 9 / 2 + 93.5 / 2);
    EXPECT_DOUBLE_EQ(keyOf(" ").place.size.x, 485);
    EXPECT_DOUBLE_EQ(keyOf("<").place.size.x, 980 * 0.15 - 5);
    EXPECT_DOUBLE_EQ(keyOf(" ").place.position.y, -3 * 105);
}

TEST(SpellingLayout, RowsBreakByScreenBetweenWordsAndCentreTheirOwnLength)
{
    using enum SpellingLayout::Spaces;
    struct Case {
        QString word;
        bool veryLong;
        SpellingLayout::Spaces spaces;
        int index;
        Vec2 position;
    };
    const QString twelve(12, 'a');
    // Slots are 72 apart and rows 111 apart; a row holds ten, or nine when veryLong is set. Twelve
    // letters break into 10 + 2, the pair centred at -36 and 36, or into 9 + 3, starting at -72.
    const Case cases[] = {
        {"abc", false, Slots, 0, {-72, 0}},
        {twelve, false, Slots, 9, {4.5 * 72, 0}},
        {twelve, false, Slots, 10, {-36, -111}},
        {twelve, true, Slots, 8, {4 * 72, 0}},
        {twelve, true, Slots, 9, {-72, -111}},
        // A phrase breaks after the last space that fits, and the space stays a slot at the end of its row.
        {"look forward to", false, Slots, 0, {-2 * 72, 0}},
        {"look forward to", false, Slots, 4, {2 * 72, 0}},
        {"look forward to", false, Slots, 5, {-4.5 * 72, -111}},
        // A gap that ends a row is left out of its centring, even when the row is full without it.
        {"look forward to", false, Gaps, 0, {-1.5 * 72, 0}},
        {"look forward to", false, Gaps, 5, {-4.5 * 72, -111}},
        {"abcdefghij klm", false, Gaps, 0, {-4.5 * 72, 0}},
        {"abcdefghij klm", false, Gaps, 11, {-72, -111}},
        // A word longer than a row still splits.
        {"a " + twelve, false, Slots, 2, {-4.5 * 72, -111}},
        {"a " + twelve, false, Slots, 12, {-36, -222}},
    };
    for (const Case& c : cases) {
        const auto places = SpellingLayout::answerRow(c.word, c.veryLong, c.spaces);
        // Spaces keep their entry even with Gaps, so an index into the word is also an index into
        // the places.
        ASSERT_EQ(places.size(), c.word.size()) << c.word.toStdString();
        EXPECT_EQ(places.at(c.index).position, c.position)
            << c.word.toStdString() << ' ' << c.veryLong << ' ' << c.index;
        EXPECT_EQ(places.at(c.index).size, Vec2(64, 96));
    }
}

TEST(SpellingLayout, ManyLettersOnAWideScreenGetSlimButtons)
{
    // Fifteen slim buttons split into 9 + 6, so index 9 opens a row of six at -2.5 pitches of 75.
    EXPECT_EQ(SpellingLayout::letterButtons(15, true)[0].size, Vec2(70, 137));
    EXPECT_EQ(SpellingLayout::letterButtons(15, true)[9].position, Vec2(-2.5 * 75, -142));
    EXPECT_EQ(SpellingLayout::letterButtons(14, true)[0].size, Vec2(90, 137));
    EXPECT_EQ(SpellingLayout::letterButtons(15, false)[7].position, Vec2(-3 * 95, -142));
}

TEST(PairsLayout, RowsAndRoundEnds)
{
    // The results fit a tenth of the argument, held between 80 and 250, times 0.93: 500 gives 50,
    // which is raised to 80.
    EXPECT_DOUBLE_EQ(PairsLayout::rowHeight(500), 80 * 0.93);
    EXPECT_DOUBLE_EQ(PairsLayout::rowHeight(1200), 120 * 0.93);
    EXPECT_DOUBLE_EQ(PairsLayout::rowHeight(4000), 250 * 0.93);
    // The target is ten below the argument: 94 asks for 84, which is nearer 88 than 78.
    EXPECT_EQ(PairsLayout::backDiameter(94), 88);
    // 83 lies as near 78 as 88: the smaller wins.
    EXPECT_EQ(PairsLayout::backDiameter(93), 78);
    EXPECT_EQ(PairsLayout::backDiameter(300), 134);
}

class PairsShuffle : public SceneTest {};

TEST_F(PairsShuffle, OnlyTheLastRowMayFaceItsOwnWord)
{
    for (int seed = 0; seed < 50; ++seed) {
        Random::seed(seed);
        const std::vector<int> rows = PairsLayout::shuffledRows(10);
        std::vector<int> sorted = rows;
        std::ranges::sort(sorted);
        EXPECT_THAT(sorted, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
        // The bound leaves out row 9, which may keep its own word.
        for (int row = 0; row + 1 < 10; ++row)
            EXPECT_NE(rows[row], row) << seed;
    }
    EXPECT_THAT(PairsLayout::shuffledRows(1), ElementsAre(0));
}
