/*
 * Opens the award windows for a returning learner and reads back their texts, colours, sprites and
 * events. Progress is changed through the storage workers before a window is pushed, because the
 * window takes its content from there. app.settle() then lets it finish opening before anything is
 * read or tapped.
 */
#include "app/base/ConfigManager.h"
#include "home/profile/GetOreolWin.h"
#include "home/profile/GetRankWin.h"
#include "home/profile/LevelUp.h"
#include "home/profile/ProfileWin.h"
#include "storage/DBBehaviour.h"
#include "support/AppTest.h"
#include "support/SeededProgress.h"
#include "ui/WinManager.h"

namespace {

using AwardsTest = AppTest;

TEST_F(AwardsTest, LevelAndRankAddressTheLearnerByAChosenNameOnly)
{
    startAsReturningLearner();
    SeededProgress::learnLesson(1);
    sw().setLevel(2);
    sw().setPlayerName("<b>Ana");
    // A generated name is not used to address the learner: the text says str_student until the
    // flag is cleared below, and then shows the stored name with its markup characters unchanged.
    sw().setPlayerNameGenerated(true);
    LevelUp::push();
    app.settle();
    EXPECT_EQ(app.text("LevelUp/levelValue"), "2");
    EXPECT_EQ(app.text("text"), localize("str_level_up_text", localize("str_student"), 10));
    app.tap("okButton");

    sw().setPlayerNameGenerated(false);
    GetRankWin::push()->setRank("rank_1");
    app.settle();
    EXPECT_EQ(app.text("rankName"), localize("str_rank_1"));
    EXPECT_EQ(app.text("text"), localize("str_get_rank_info", "<b>Ana", 1));
    EXPECT_EQ(app.events("rank_get").at(0)["rank_id"], "rank_1");
    app.tap("okButton");
    EXPECT_EQ(app.currentWindow(), "MainWin");
}

TEST_F(AwardsTest, TheHaloTurnsFromTheOldColourToTheNew)
{
    startAsReturningLearner();
    GetOreolWin::push()->setOreol(1);
    app.settle();
    const Image ring(app.find("avatarBorder"));
    EXPECT_EQ(ring.color(), ConfigManager::getOreolColor(0));
    // Right after opening the ring still has the colour of halo 0; one more second completes the
    // change to 1.
    app.runFor(1);
    EXPECT_EQ(ring.color(), ConfigManager::getOreolColor(1));
    EXPECT_EQ(Image(app.find("getOreol/avatar")).sprite(), "icon_profile");
}

TEST_F(AwardsTest, ExamStarsAreCentredAndReplaceEarlierOnes)
{
    startAsReturningLearner();
    const Node anchor = Templates::instantiate("Pieces/ChipField", WinManager::canvasGO());
    ProfileWin::createStars(100, anchor);
    // The second call must clear the stars of the first, or more than two children would remain.
    // The pair stands 7.7 to either side of the anchor, 15.4 apart.
    ProfileWin::createStars(3, anchor);
    const std::vector<Node> stars = anchor.children();
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_NEAR(stars[0].worldPosition().x - anchor.worldPosition().x, -7.7, 0.01);
    EXPECT_NEAR(stars[1].worldPosition().x - anchor.worldPosition().x, 7.7, 0.01);
}

} // namespace
