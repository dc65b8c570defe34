#include "support/AppTest.h"

#include "engine/ui/Screen.h"
#include "engine/ui/Templates.h"

#include <QFileInfo>
#include <QRect>

#include <tuple>

namespace {

constexpr quint32 red = 0xffff0000;
constexpr quint32 blue = 0xff0000ff;

/// Items keep what they painted and reuse it while only their place changes: what shows must stay what they would
/// paint afresh, wherever they move and whatever of their look changes.
class Pictures : public AppTest {
protected:
    Pictures()
    {
        startAsReturningLearner();
        page = Templates::instantiate(QFileInfo(__FILE__).dir().filePath("Pictures"), Screen::canvas());
        holder = page.find("holder");
        box = page.find("box");
        app.settle();
        moveABit();
    }

    /// A look that moves is kept; a look that stays is drawn afresh.
    void moveABit() { moveABit(holder); }
    void moveABit(const Node& moving)
    {
        for (int frame = 0; frame < 2; ++frame) {
            moving.setShift(moving.shift() + Vec2{0.6, -0.3});
            app.step();
            app.simulator().draw();
        }
    }

    /// Where the box should show, in window pixels.
    QRect boxPixels()
    {
        const Vec2 half = box.size() * (holder.scale() / 2);
        const QPointF corner = app.simulator().windowPixel(box.worldPosition() - half);
        const QPointF opposite = app.simulator().windowPixel(box.worldPosition() + half);
        return QRectF(corner, opposite).normalized().toAlignedRect();
    }

    /// The pixels of the colour, as one rectangle.
    QRect shownIn(quint32 colour)
    {
        const Simulator::Screenshot shot = app.simulator().screenshot();
        QRect found;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.at({x, y}) == colour)
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found;
    }

    /// Within the pixels that antialiased edges take.
    void expectWhereTheBoxIs(const QRect& shown)
    {
        const QRect expected = boxPixels();
        const int slack = 2;
        EXPECT_FALSE(shown.isEmpty());
        for (const auto& [side, seen, wanted] :
             {std::tuple("left", shown.left(), expected.left()), std::tuple("top", shown.top(), expected.top()),
              std::tuple("right", shown.right(), expected.right()),
              std::tuple("bottom", shown.bottom(), expected.bottom())})
            EXPECT_LE(std::abs(seen - wanted), slack) << side << ": shown at " << seen << ", should be at " << wanted;
    }

    Node page;
    Node holder;
    Node box;
};

TEST_F(Pictures, AKeptPictureFollowsItsItemAndItsLook)
{
    expectWhereTheBoxIs(shownIn(red));

    // A drag by fractions of a pixel, a frame at a time.
    for (int frame = 0; frame < 7; ++frame) {
        holder.setShift(holder.shift() + Vec2{13.37, -7.77});
        app.step();
        app.simulator().draw();
    }
    expectWhereTheBoxIs(shownIn(red));

    box.set("color", "#0000FF");
    EXPECT_TRUE(shownIn(red).isEmpty());
    expectWhereTheBoxIs(shownIn(blue));

    // Drawn with another opacity, and at another scale, what was kept is what would be drawn afresh.
    moveABit();
    const QPoint middle = boxPixels().center();
    holder.setOpacity(0.5);
    moveABit();
    const quint32 halfSeen = app.simulator().screenshot().at(middle);
    EXPECT_NE(halfSeen, blue);
    holder.setOpacity(1);
    holder.setScale(1.5);
    expectWhereTheBoxIs(shownIn(blue));
    box.set("radius", 21.0);
    holder.setOpacity(0.5);
    holder.setScale(1);
    EXPECT_EQ(app.simulator().screenshot().at(middle), halfSeen);
}

/// The pixels of the screen that differ from the background, as one rectangle, and how much they differ in all.
struct Ink {
    QRect area;
    double amount = 0;
};

Ink inkWithin(const Simulator::Screenshot& shot, const QRect& around, quint32 background)
{
    Ink ink;
    for (int y = std::max(0, around.top()); y <= std::min(shot.height - 1, around.bottom()); ++y) {
        for (int x = std::max(0, around.left()); x <= std::min(shot.width - 1, around.right()); ++x) {
            const quint32 pixel = shot.at({x, y});
            double difference = 0;
            for (const int shift : {0, 8, 16})
                difference += std::abs(int((pixel >> shift) & 0xff) - int((background >> shift) & 0xff));
            if (difference > 0) {
                ink.area |= QRect(x, y, 1, 1);
                ink.amount += difference;
            }
        }
    }
    return ink;
}

TEST_F(Pictures, EveryKindThatPaintsShowsTheSameKeptAsAfresh)
{
    const Node kinds = page.find("kinds");
    for (const char* kind : {"Box", "Ring", "Figure", "Sprite", "TextItem"}) {
        SCOPED_TRACE(kind);
        const Node item = kinds.find(kind);
        // Its rectangle in window pixels, with room for a drop, a stroke and antialiased edges.
        const QPointF corner = app.simulator().windowPixel(item.worldPosition() - item.size() * 0.5);
        const QPointF opposite = app.simulator().windowPixel(item.worldPosition() + item.size() * 0.5);
        const QRect around = QRectF(corner, opposite).normalized().toAlignedRect().adjusted(-8, -8, 8, 8);
        const quint32 background = app.simulator().screenshot().at(around.topLeft());

        moveABit(kinds);
        const Ink kept = inkWithin(app.simulator().screenshot(), around, background);
        item.call("update");
        const Ink afresh = inkWithin(app.simulator().screenshot(), around, background);
        ASSERT_GT(afresh.amount, 0) << "nothing was painted";
        for (const auto& [side, seen, wanted] : {std::tuple("left", kept.area.left(), afresh.area.left()),
                                                 std::tuple("top", kept.area.top(), afresh.area.top()),
                                                 std::tuple("right", kept.area.right(), afresh.area.right()),
                                                 std::tuple("bottom", kept.area.bottom(), afresh.area.bottom())})
            EXPECT_LE(std::abs(seen - wanted), 1) << side << ": kept at " << seen << ", afresh at " << wanted;
        EXPECT_NEAR(kept.amount, afresh.amount, afresh.amount * 0.01);
    }
}

} // namespace
