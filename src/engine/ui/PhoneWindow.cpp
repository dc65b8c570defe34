/*
 * Shows a stage of fixed logical size in a resizable window, scaled to fit and centred, with the
 * canvas below the overlay. Input passes through event(), which notes the touch, reports a
 * released back key to the scene, lets Qt deliver the event, starts new components and then emits
 * inputArrived. One global pointer, set by the constructor and cleared by the destructor, leads
 * the Screen functions to the window. createApplication() must run before a window is made.
 */
#include "engine/ui/PhoneWindow.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

namespace {

constexpr double referenceWidth = 720;
constexpr double referenceHeight = 1280;
constexpr double widestByWidth = 0.6666;

PhoneWindow* currentWindow = nullptr;

// Both sides must be positive. 1080 by 2400 has an aspect of 0.45 and gives 720 by 1600; a square
// is wider than the limit and gives 1280 by 1280.
QSizeF canvasSizeFor(QSize pixels)
{
    const double aspect = double(pixels.width()) / pixels.height();
    return aspect > widestByWidth ? QSizeF(referenceHeight * aspect, referenceHeight)
                                  : QSizeF(referenceWidth, referenceWidth / aspect);
}

QQuickItem* addLayer(QQuickItem* parent, const QString& name, QSizeF size)
{
    auto* layer = new QQuickItem(parent);
    layer->setObjectName(name);
    layer->setSize(size);
    return layer;
}

bool isBackKey(const QEvent& event)
{
    if (event.type() == QEvent::MouseButtonRelease)
        return static_cast<const QMouseEvent&>(event).button() == Qt::BackButton;
    if (event.type() != QEvent::KeyRelease)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    // A held key can send repeated releases, which must not count as further presses of back.
    return !key.isAutoRepeat() && (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back);
}

void logQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Messages that mention a .qml file are logged as Assert, other warnings and errors as
    // Warning.
    if (type == QtDebugMsg || type == QtInfoMsg)
        Log::write(LogType::Log, message);
    else
        Log::write(message.contains(".qml") ? LogType::Assert : LogType::Warning, message);
}

} // namespace

std::shared_ptr<QObject> PhoneWindow::createApplication()
{
    // QGuiApplication keeps a reference to argc and uses argv later, so both must outlive this
    // call.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>("tarvelo"), nullptr};
    // Flat shapes in a small window: the processor draws them in a few milliseconds, the same on every machine, and
    // no graphics driver has to be loaded.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Qt reads these variables while it starts up, so they are set before the application is
    // constructed.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qInstallMessageHandler(logQtMessage);
    auto application = std::make_shared<QGuiApplication>(argc, argv);
    // Closing the window does not end the event loop by itself; the caller has to see to that.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return application;
}

// The layers are made in the order of their declaration: the stage must exist before its children,
// and the overlay comes after the canvas so that it is drawn on top.
PhoneWindow::PhoneWindow(QSize pixels)
    : _startSize(pixels),
      _stage(addLayer(contentItem(), "Stage", canvasSizeFor(pixels))),
      _canvas(addLayer(_stage, "Canvas", _stage->size())),
      _overlay(addLayer(_stage, "Overlay", _stage->size()))
{
    currentWindow = this;
    setTitle("Tarvelo");
    setColor(QColor(0xCC, 0xDD, 0xE2));
    setMinimumSize(pixels / 2);
    _stage->setClip(true);
    // fitStage() places the upper left corner of the scaled stage. Scaling about the centre, Qt's
    // default, would shift it.
    _stage->setTransformOrigin(QQuickItem::TopLeft);
    resize(pixels);
    fitStage();
}

PhoneWindow::~PhoneWindow()
{
    // Item by item, while each still has its parent for its bindings.
    for (QQuickItem* layer : {_overlay, _canvas})
        qDeleteAll(layer->childItems());
    // Cleared last, so that current() still works while the items above are being destroyed.
    currentWindow = nullptr;
}

PhoneWindow& PhoneWindow::current()
{
    if (!currentWindow)
        throw Error("There is no display");
    return *currentWindow;
}

QPointF PhoneWindow::toWindow(Vec2 position) const
{
    // Flips y, then applies the stage's scale and offset. With a stage of 720 by 1280 in a window
    // of 360 by 640, (100, 1180) becomes (100, 100) on the stage and (50, 50) in the window.
    return _stage->mapToScene({position.x, _stage->height() - position.y});
}

bool PhoneWindow::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest && !_drawing)
        return true;
    if (!Scene::exists() || (!event->isInputEvent() && event->type() != QEvent::InputMethod))
        return QQuickWindow::event(event);

    // Noted before delivery, so that handlers run by this event already read the new touch state.
    if (event->isPointerEvent())
        notePointer(*static_cast<QPointerEvent*>(event));
    if (isBackKey(*event))
        Scene::current().releaseBackKey();
    const bool handled = QQuickWindow::event(event);
    Scene::current().startNewComponents();
    Q_EMIT inputArrived();
    return handled;
}

void PhoneWindow::resizeEvent(QResizeEvent* event)
{
    QQuickWindow::resizeEvent(event);
    fitStage();
}

void PhoneWindow::notePointer(const QPointerEvent& event)
{
    if (event.pointCount() == 0 || event.type() == QEvent::Wheel)
        return;
    const QPointF position = _stage->mapFromScene(event.points().first().scenePosition());
    _touchPosition = {position.x(), _stage->height() - position.y()};
    // A press begins a touch, moves keep it and a release ends it. A mouse that moves without a
    // press updates the position but leaves this false.
    _touched = event.isBeginEvent() || (_touched && !event.isEndEvent());
}

void PhoneWindow::fitStage()
{
    // The smaller ratio shows the whole stage and leaves bars on the other axis. For 720 by 1280
    // in a window of 720 by 640 the scale is 0.5, the width 360 and the left bar 180.
    const double scale = std::min(width() / _stage->width(), height() / _stage->height());
    _stage->setScale(scale);
    _stage->setPosition(
        {std::round((width() - _stage->width() * scale) / 2), std::round((height() - _stage->height() * scale) / 2)});
}

Node Screen::canvas()
{
    // Throws an Error when there is no window, as do the functions below that go through current()
    // or canvas(). The clipboard functions need just the Qt application.
    return PhoneWindow::current().canvas();
}

Node Screen::overlay()
{
    return PhoneWindow::current().overlay();
}

Vec2 Screen::size()
{
    return canvas().size();
}

Vec2 Screen::pixelSize()
{
    const QSizeF size = PhoneWindow::current().startSize();
    return {size.width(), size.height()};
}

bool Screen::isTouched()
{
    return PhoneWindow::current().isTouched();
}

Vec2 Screen::touchPosition()
{
    return PhoneWindow::current().touchPosition();
}

QString Screen::clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void Screen::copyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}
