/*
 * Pins down the geometry of the course map: which lessons share a page, where a grid cell lies and
 * how wide the progress bar of a course is. The functions are pure, so tables of inputs and
 * expected results are enough.
 */
#include "home/map/CourseLayout.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace {

using namespace CourseLayout;
using testing::ElementsAre;

TEST(CourseLayout, SmallMapPagesHoldFourLessonsAndTheLastOfACourseTwo)
{
    // Twelve pages of four reach lesson 48 and a thirteenth holds 49 and 50, so a course of fifty
    // lessons takes thirteen pages. Lesson 300 ends the sixth course on page 6 * 13 - 1 = 77.
    const struct {
        int lesson;
        int page;
    } cases[] = {{1, 0}, {4, 0}, {5, 1}, {48, 11}, {49, 12}, {50, 12}, {51, 13}, {300, 77}};
    for (const auto& [lesson, page] : cases)
        EXPECT_EQ(pageOfLesson(lesson), page) << lesson;

    EXPECT_THAT(lessonsOnPage(0), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(lessonsOnPage(12), ElementsAre(49, 50));
    EXPECT_THAT(lessonsOnPage(13), ElementsAre(51, 52, 53, 54));
    EXPECT_THAT(lessonsOnPage(77), ElementsAre(299, 300));
    EXPECT_EQ(courseOfPage(12), 1);
    EXPECT_EQ(courseOfPage(13), 2);
    EXPECT_EQ(lessonsInExam(51), 2);
    EXPECT_EQ(lessonsInExam(5), 4);
    EXPECT_EQ(lessonsInExam(101), 2);
}

TEST(CourseLayout, TheGridHasFiveCentredColumnsAndMakesRoomForTheRateMeSlotFromItsFourthRow)
{
    const Vec2 cell{136, 136};
    // Rows are 141 apart, with the first centre 70.5 below -140. Index 14 ends the third row and
    // ignores the slot; index 15 opens the fourth and moves down by 165 when the slot is there.
    const struct {
        int index;
        bool rateMe;
        Vec2 centre;
    } cases[] = {
        {0, false, {-282, -140 - 70.5}},
        {2, false, {0, -140 - 70.5}},
        {4, true, {282, -140 - 70.5}},
        {14, true, {282, -140 - 2.5 * 141}},
        {15, false, {-282, -140 - 3.5 * 141}},
        {15, true, {-282, -140 - 3.5 * 141 - 165}},
        {62, true, {0, -140 - 12.5 * 141 - 165}},
    };
    for (const auto& [index, rateMe, centre] : cases) {
        const Vec2 position = gridPosition(index, cell, rateMe);
        EXPECT_DOUBLE_EQ(position.x, centre.x) << index;
        EXPECT_DOUBLE_EQ(position.y, centre.y) << index;
    }
}

TEST(CourseLayout, TheCourseBarIsEmptyWithoutWordsADotWithOneAndFullWithAll)
{
    const Vec2 track{400, 12};
    EXPECT_EQ(courseBarWidth(0, track), 0);
    EXPECT_DOUBLE_EQ(courseBarWidth(1, track), 12);
    EXPECT_DOUBLE_EQ(courseBarWidth(500, track), 400);
    // Half the words give slightly more than half the track, since the bar starts from the 12 of
    // the dot and not from 0.
    EXPECT_GT(courseBarWidth(250, track), 200);
    EXPECT_LT(courseBarWidth(250, track), 210);
}

} // namespace
