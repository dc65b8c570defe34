#pragma once

#include "engine/ui/Node.h"

#include <QPoint>
#include <QSize>

#include <memory>
#include <vector>

/// A phone without a screen, for tests and tools: the real window and its real event delivery, drawn only on demand,
/// with Qt's own animations on the virtual clock. Positions are on the canvas, y up.
class Simulator {
public:
    /// Prepares the process. Call once, first thing in `main`, and keep the result to its end.
    [[nodiscard]] static std::shared_ptr<QObject> initialise();

    /// Make it before the scene, and destroy it after.
    explicit Simulator(QSize pixels);
    ~Simulator();

    /// One frame of the current scene.
    void step(double seconds);
    /// Lets sockets and threads be heard, waiting for at most this many real milliseconds.
    void processEvents(int milliseconds);

    void press(Vec2 position);
    void moveTo(Vec2 position);
    void release(Vec2 position);
    /// Positive notches scroll towards the end.
    void wheel(Vec2 position, int notches);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void type(const QString& text);

    /// Whether it is active and not transparent, wherever it lies.
    bool isShown(const Node& node) const;
    /// Whether it is shown with its centre on the screen and inside whatever clips it.
    bool isInView(const Node& node) const;
    /// What a press there would go to.
    Node receiverAt(Vec2 position) const;
    /// Scrolls the scroll views around it until its centre is inside them.
    void scrollIntoView(const Node& node);
    /// Every shown node, the topmost window's first; with a name, only those of that name.
    std::vector<Node> shownNodes(const QString& name = {}) const;
    /// The texts of shown labels that had to be cut short.
    QStringList elidedTexts() const;

    /// Draws what has changed, as a frame on a desktop would.
    void draw();
    bool saveScreenshot(const QString& path);

    /// The whole screen drawn as it stands, in window pixels.
    struct Screenshot {
        int width = 0;
        int height = 0;
        /// 0xffRRGGBB, row by row from the top.
        std::vector<quint32> pixels;

        quint32 at(QPoint pixel) const { return pixels.at(std::size_t(pixel.y()) * width + pixel.x()); }
    };
    Screenshot screenshot();
    /// Where a point of the canvas falls in window pixels.
    QPointF windowPixel(Vec2 position) const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};
