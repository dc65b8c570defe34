/*
 * Drives the app without a screen or a real clock: the caller advances time with step() and sends
 * input in canvas units. initialise() comes first, to choose the offscreen platform and put Qt's
 * animations on a virtual clock; step() also needs a current scene. Input events are stamped from
 * that same clock and delivered before the call returns. Queries walk the live item tree to tell
 * what is shown, in view or would take a tap. Redraw requests are dropped except during draw(),
 * and screenshots render by themselves.
 */
#include "engine/ui/Simulator.h"

#include "engine/items/LabelItem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PhoneWindow.h"

#include <QAbstractAnimation>
#include <QGuiApplication>
#include <QTimer>
#include <private/qquickwindow_p.h>

namespace {

class VirtualAnimations : public QAnimationDriver {
public:
    void step(double seconds)
    {
        // Kept in milliseconds as a double, so that fractions add up: a step of 1/60 second adds
        // 16.67, which is cut to a whole number just for reading.
        _now += seconds * 1000;
        if (isRunning())
            advance();
    }

    quint64 timestamp() const { return quint64(_now); }
    qint64 elapsed() const override { return qint64(_now - _startedAt); }

private:
    void start() override
    {
        // Elapsed time counts from the latest start, so this is recorded before Qt's own start
        // begins the run.
        _startedAt = _now;
        QAnimationDriver::start();
    }

    double _now = 1;
    double _startedAt = 0;
};

VirtualAnimations& animations()
{
    // Left allocated on purpose of lifetime: no destructor runs at exit, when Qt's own objects may
    // already be gone.
    static auto* const driver = new VirtualAnimations;
    return *driver;
}

bool isDrawn(const QQuickItem* item)
{
    // Visibility already includes the ancestors, but opacity is the item's own, so callers check
    // the ancestors as well.
    return item->isVisible() && item->opacity() > 0;
}

QQuickItem* receiverIn(QQuickItem* item, QPointF windowPoint)
{
    const bool inside = item->contains(item->mapFromScene(windowPoint));
    // Children may reach beyond a parent that does not clip, so a point outside rules out the
    // branch just when the item clips.
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !inside))
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    // The stable sort keeps child order among equal z. Read backwards, it yields the topmost child
    // first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* receiver = receiverIn(*child, windowPoint))
            return receiver;
    }
    return inside && item->acceptedMouseButtons().testFlag(Qt::LeftButton) ? item : nullptr;
}

void collectShown(QQuickItem* item, const QString& name, std::vector<Node>& nodes)
{
    if (!isDrawn(item))
        return;
    // An empty name matches every item that is reached.
    if (name.isEmpty() || item->objectName() == name)
        nodes.emplace_back(item);
    for (QQuickItem* child : item->childItems())
        collectShown(child, name, nodes);
}

} // namespace

struct Simulator::Parts {
    explicit Parts(QSize pixels) : display(pixels) {}

    void send(QInputEvent& event)
    {
        // Stamped with virtual time, so that what Qt derives from timestamps, such as double
        // clicks and drag speed, follows the simulated clock.
        event.setTimestamp(animations().timestamp());
        QCoreApplication::sendEvent(&display, &event);
    }

    void sendMouse(QEvent::Type type, Vec2 position, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF point = display.toWindow(position);
        QMouseEvent event(type, point, point, display.mapToGlobal(point), button, held, {});
        send(event);
    }

    void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        // Both halves are sent, since the window acts on a back key at its release.
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, text);
            send(event);
        }
    }

    PhoneWindow display;
};

std::shared_ptr<QObject> Simulator::initialise()
{
    // Must precede the application, which picks its platform while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto application = PhoneWindow::createApplication();
    animations().install();
    return application;
}

Simulator::Simulator(QSize pixels) : _parts(std::make_unique<Parts>(pixels))
{
    // Switched off before the window shows, so that showing it draws nothing. The events handled
    // below let it become active before the first input.
    _parts->display.setDrawing(false);
    _parts->display.show();
    _parts->display.requestActivate();
    QCoreApplication::processEvents();
}

// Defined here because the unique_ptr needs the complete Parts to delete it.
Simulator::~Simulator() = default;

void Simulator::step(double seconds)
{
    // Pending events come first, then the scene, then the animations, and the layout last, so that
    // it takes in what the others changed.
    processEvents(0);
    Scene::current().step(seconds);
    animations().step(seconds);
    // Qt arranges rows and columns only on the way to drawing, and offers no public way to stop half way.
    QQuickWindowPrivate::get(&_parts->display)->polishItems();
}

void Simulator::processEvents(int milliseconds)
{
    if (milliseconds > 0) {
        QTimer limit;
        // The timer limits the wait, as its timeout is an event too. Another event may end the
        // wait sooner.
        limit.start(milliseconds);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
    // processEvents() does not carry out deleteLater() requests by itself, so they are sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Simulator::press(Vec2 position)
{
    _parts->sendMouse(QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton);
}

void Simulator::moveTo(Vec2 position)
{
    // A move changes no button, hence NoButton, but the left one is reported as held, which makes
    // this a drag.
    _parts->sendMouse(QEvent::MouseMove, position, Qt::NoButton, Qt::LeftButton);
}

void Simulator::release(Vec2 position)
{
    _parts->sendMouse(QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton);
}

void Simulator::wheel(Vec2 position, int notches)
{
    const QPointF point = _parts->display.toWindow(position);
    // Positive notches scroll towards the end of the content: 2 notches give a delta of -240.
    QWheelEvent event(point, _parts->display.mapToGlobal(point), {}, {0, -notches * QWheelEvent::DefaultDeltasPerStep},
                      {}, {}, Qt::NoScrollPhase, false);
    _parts->send(event);
}

void Simulator::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    _parts->sendKey(key, modifiers, {});
}

void Simulator::type(const QString& text)
{
    QInputMethodEvent event;
    // The text arrives as one input method commit, straight at the focused object and without key
    // events. With nothing focused it is dropped.
    event.setCommitString(text);
    if (QObject* field = _parts->display.focusObject())
        QCoreApplication::sendEvent(field, &event);
}

bool Simulator::isShown(const Node& node) const
{
    for (const QQuickItem* item = node.item(); item; item = item->parentItem()) {
        if (!isDrawn(item))
            return false;
    }
    return bool(node);
}

bool Simulator::isInView(const Node& node) const
{
    const QPointF centre = _parts->display.toWindow(node.worldPosition());
    // The centre decides: a node half cut off still counts while its centre lies inside the
    // clipping items around it and its own clip.
    for (const QQuickItem* item = node.item(); item; item = item->parentItem()) {
        if (item->clip() && !item->contains(item->mapFromScene(centre)))
            return false;
    }
    return isShown(node);
}

Node Simulator::receiverAt(Vec2 position) const
{
    return Node(receiverIn(_parts->display.contentItem(), _parts->display.toWindow(position)));
}

void Simulator::scrollIntoView(const Node& node)
{
    constexpr double wheelNotch = 144;
    // Goes from the innermost ancestor outwards and measures again at each level, since scrolling
    // an inner view moves the node within the outer ones.
    for (Node view = node.parent(); view; view = view.parent()) {
        const double below = view.worldPosition().y - node.worldPosition().y;
        // One notch counts as 144 units here, so a node 300 below the centre gets 2 notches.
        if (view.item()->inherits("DragArea"))
            wheel(view.worldPosition(), int(std::round(below / wheelNotch)));
        // A node that lies wholly in view is left alone: 100 high and 300 below the centre of a
        // view 800 high, it reaches 350, less than 400.
        if (!view.item()->inherits("QQuickFlickable") || std::abs(below) + node.height() / 2 < view.height() / 2)
            continue;
        const double farthest = std::max(0.0, view.get("contentHeight").toDouble() - view.height());
        // Brings the node to the centre as far as the content allows. With content 2000 high in a
        // view of 800, a contentY of 900 plus 500 stops at 1200.
        view.set("contentY", std::clamp(view.get("contentY").toDouble() + below, 0.0, farthest));
    }
}

std::vector<Node> Simulator::shownNodes(const QString& name) const
{
    std::vector<Node> nodes;
    // The overlay comes before the canvas and later windows before earlier ones, so the frontmost
    // come first. Within a window the order is that of the tree.
    for (const Node& layer : {_parts->display.overlay(), _parts->display.canvas()}) {
        const QList<QQuickItem*> windows = layer.item()->childItems();
        for (auto window = windows.rbegin(); window != windows.rend(); ++window)
            collectShown(*window, name, nodes);
    }
    return nodes;
}

QStringList Simulator::elidedTexts() const
{
    QStringList texts;
    for (const Node& node : shownNodes()) {
        if (auto* label = qobject_cast<LabelItem*>(node.item()); label && label->isElided())
            texts << label->plainText();
    }
    return texts;
}

void Simulator::draw()
{
    QEvent request(QEvent::UpdateRequest);
    _parts->display.setDrawing(true);
    // Sent directly, so the request is handled while drawing is on; a posted one would arrive
    // after it is off again and be dropped.
    QCoreApplication::sendEvent(&_parts->display, &request);
    _parts->display.setDrawing(false);
}

bool Simulator::saveScreenshot(const QString& path)
{
    return _parts->display.grabWindow().save(path);
}

Simulator::Screenshot Simulator::screenshot()
{
    const QImage image = _parts->display.grabWindow().convertToFormat(QImage::Format_RGB32);
    Screenshot shot{.width = image.width(), .height = image.height(), .pixels = {}};
    // Widened before multiplying, so the product is not computed as an int.
    shot.pixels.reserve(std::size_t(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 holds one 32-bit value per pixel, so a row can be copied as it is, top row
        // first.
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        shot.pixels.insert(shot.pixels.end(), row, row + image.width());
    }
    return shot;
}

QPointF Simulator::windowPixel(Vec2 position) const
{
    return _parts->display.toWindow(position);
}
