/*
 * Tests the basic controls on a page made from a template and laid on the canvas of a running app.
 * Tests find a node on the page, wrap it in a handle such as Label or ScrollView, change it or
 * send it simulated input, and compare what the handle then reports. Frames have to pass between
 * some changes and their effects, which is why several tests step or run the app before looking.
 */
#include "support/AppTest.h"

#include "engine/core/Error.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Templates.h"
#include "storage/content/Localization.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace {

class Controls : public AppTest {
protected:
    Controls()
    {
        startAsReturningLearner();
        // The template is looked up beside this source file, so the source tree has to be there
        // when the tests run.
        page = Templates::instantiate(QFileInfo(__FILE__).dir().filePath("Controls"), Screen::canvas());
        app.settle();
    }

    Node page;
    Owner owner;
};

TEST_F(Controls, GeometryFollowsAnchorsAndPivotWithYUp)
{
    const Node box = page.find("box");
    EXPECT_EQ(box.anchoredPosition(), Vec2({10, -20}));
    // World y counts up from the bottom of a canvas 1280 high, so 135 below its top is 1145.
    EXPECT_EQ(box.worldPosition(), Vec2({130, 1280 - 135}));

    // Anchored across the parent's bottom edge, the width becomes the parent's 400 less 100. The
    // middle pivot splits the 100 evenly, hence the offsets 50 and -50.
    box.setAnchors({0, 0}, {1, 0});
    box.setPivot({0.5, 0});
    box.setSizeDelta({-100, 50});
    box.setAnchoredPosition({0, 10});
    EXPECT_EQ(box.size(), Vec2({300, 50}));
    EXPECT_EQ(box.offsetMin(), Vec2({50, 10}));
    EXPECT_EQ(box.offsetMax(), Vec2({-50, 60}));
    // The item's own y counts down from the parent's top: 200 high, less the box's upper edge at
    // 60.
    EXPECT_EQ(box.get("y"), 140);

    box.setWorldPosition({360, 640});
    // The shift comes on top of the position that was set.
    box.setShift({5, 7});
    EXPECT_EQ(box.worldPosition(), Vec2({365, 647}));
}

TEST_F(Controls, HandleOfADestroyedNodeIsHarmless)
{
    const Label label(page.find("label"));
    page.destroy();
    app.step();
    EXPECT_FALSE(label);
    // Writing through the dead handle does nothing, and reading gives an empty text.
    label.setText("late");
    label.setSize({1, 1});
    EXPECT_EQ(label.text(), "");
    EXPECT_THROW(Templates::instantiate("Prefabs/NoSuchThing", Screen::canvas()), Error);
}

TEST_F(Controls, OnlyRichTextHasItsOwnTagsRead)
{
    const Label label(page.find("label"));
    const QString hostile = "<size=900><img src=x><b>hi";
    label.setText(hostile);
    EXPECT_EQ(label.plainText(), hostile);
    label.setText(rich("<color=#FF0000FF><b>" + escapeMarkup(hostile) + "</b></color> <u>"));
    // The escaped tags stay visible as typed, and so does `<u>`, which is not among the tags that
    // are read.
    EXPECT_EQ(label.plainText(), hostile + " <u>");
}

TEST_F(Controls, HiddenCaptionReturnsInTheNewLanguage)
{
    const Label caption(page.find("caption"));
    EXPECT_EQ(caption.text(), "Выйти");
    caption.setActive(false);
    // Changed while the caption is hidden, so the new text has to arrive when it is shown again.
    Localization::SetLang(ShortLang::es, false);
    app.step();
    caption.setActive(true);
    app.step();
    EXPECT_EQ(caption.text(), "Salir");
}

TEST_F(Controls, LabelWrapsThenShrinksThenElides)
{
    const Label label(page.find("label"));
    label.setText("several ordinary words here");
    // The 19 characters from index 8 are "ordinary words here". One area comes back for each line
    // they touch: the first begins after "several", the second lies lower.
    const auto areas = label.characterAreas(8, 19);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_GT(areas[0].position.x, 50);
    EXPECT_LT(areas[1].position.y, -25);

    label.set("maxLines", 1);
    label.setText("several words here");
    EXPECT_THAT(app.simulator().elidedTexts(), testing::IsEmpty());
    // Too long for one line even after shrinking, so it is cut.
    label.setText(QString("😀 word ").repeated(500));
    EXPECT_EQ(app.simulator().elidedTexts().size(), 1);
}

TEST_F(Controls, FieldTakesTypingAndSubmits)
{
    int submits = 0;
    const InputField field(page.find("field").item());
    field.onSubmit(&owner, [&] { ++submits; });
    int changes = 0;
    field.onChanged(&owner, [&] { ++changes; });
    app.type("field", "old");
    // Typing again replaces "old" and does not add to it.
    app.type("field", "привет 😀");
    app.pressEnter();
    EXPECT_EQ(field.text(), "привет 😀");
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(submits, 1);
    EXPECT_GT(changes, 1);
}

TEST_F(Controls, DragScrollsAListWithoutTappingItsRows)
{
    int taps = 0;
    const ScrollView list(page.find("list").item());
    for (const char* row : {"row2", "row19"})
        Button(page.find(row)).onClick(&owner, [&] { ++taps; });
    app.drag({360, 420}, {360, 660});
    const double dragged = list.scrollOffset();
    EXPECT_GT(dragged, 100);
    app.runFor(3);
    // The list glides on after the drag is released.
    EXPECT_GT(list.scrollOffset(), dragged);

    list.setScrollOffset(0);
    app.simulator().wheel({360, 500}, 1);
    app.runFor(1);
    EXPECT_GT(list.scrollOffset(), 80);
    EXPECT_EQ(taps, 0);
    app.tap("row19");
    // Shows that the handlers were attached, so the zero above was not for want of one.
    EXPECT_EQ(taps, 1);
}

TEST_F(Controls, DragAreaTakesADragAwayFromItsButtons)
{
    int taps = 0;
    Vec2 from;
    Vec2 to;
    Button(page.find("page")).onClick(&owner, [&] { ++taps; });
    DragHandle(page.find("pager").item())
        .onDrag(&owner, [&](Vec2 at) { from = at; }, [](Vec2) {}, [&](Vec2 at) { to = at; });
    app.drag({600, 100}, {200, 150});
    // Only the difference is compared, so it does not matter where the handle's coordinates begin.
    EXPECT_NEAR((to - from - Vec2{-400, 50}).length(), 0, 0.01);
    EXPECT_EQ(taps, 0);
    app.tap("page");
    EXPECT_EQ(taps, 1);
}

TEST_F(Controls, AWordLongerThanALineBreaksAtFullSizeAndNothingShrinksBelowTheSmallestSize)
{
    const Label label(page.find("label"));
    label.setText("ж");
    // The height of a line at full size, which long words must keep.
    const double lineHeight = label.characterAreas(0, 1).front().size.y;
    for (const int length : {60, 8000}) {
        SCOPED_TRACE(length);
        label.setText(QString(length, u'ж'));
        const auto lines = label.characterAreas(0, length);
        ASSERT_GT(lines.size(), 1u);
        EXPECT_DOUBLE_EQ(lines.front().size.y, lineHeight) << "shrunk for nothing";
        EXPECT_GT(lines.front().position.y, -lineHeight) << "the first line is not at the top";
        EXPECT_LE(lines.front().size.x, label.width() + 1);
    }
    // An ordinary word still goes whole to the next line.
    const QString word(11, u'ж');
    label.setText(word);
    // The word fits on a line alone, so the move checked next comes from "aaaa " before it.
    ASSERT_EQ(label.characterAreas(0, 11).size(), 1u);
    label.setText("aaaa " + word);
    const auto moved = label.characterAreas(5, 11);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_LT(moved.front().position.y, label.characterAreas(0, 4).front().position.y);

    // Shrinking to fit stops at the style's smallest size, and the rest is cut.
    label.setFontSize(22);
    label.setText("ж");
    // Measured at 22, the smallest size that shrinking from 28 may reach.
    const double smallestLine = label.characterAreas(0, 1).front().size.y;
    label.setFontSize(28);
    label.set("maxLines", 1);
    label.setText(QString("жж ").repeated(40));
    EXPECT_GE(label.characterAreas(0, 2).front().size.y, smallestLine - 0.5);
    EXPECT_TRUE(app.simulator().elidedTexts().contains(label.plainText()));
}

TEST_F(Controls, AnEndlessWordIsLaidOutInBoundedTime)
{
    const Label label(page.find("label"));
    // Covers setting the text, the layout queries and one frame.
    QElapsedTimer took;
    took.start();
    label.setText("Начало " + QString(200'000, u'ж') + " конец");
    EXPECT_FALSE(app.simulator().elidedTexts().contains(label.plainText()));
    app.step();
    EXPECT_LT(took.elapsed(), 3000);
    // The ordinary words around it are not split.
    EXPECT_EQ(label.characterAreas(0, 6).size(), 1u);
    // The last five characters are "конец"; a single area means that it stands on one line.
    EXPECT_EQ(label.characterAreas(int(label.plainText().size()) - 5, 5).size(), 1u);
}

} // namespace
