/*
 * Builds item trees from QML files and attaches registered C++ components to them. Factories are
 * collected by name through registerComponent, and the first use of the engine registers the QML
 * module. instantiate takes a compiled template, creates its items under the parent, creates the
 * components that the items name, and only then wakes them. Compiled templates are kept by path
 * and belong to the engine, so they end with it.
 */
#include "engine/ui/Templates.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/items/DragArea.h"
#include "engine/items/LabelItem.h"
#include "engine/items/Shapes.h"
#include "engine/items/SpriteItem.h"
#include "engine/items/TapArea.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Attachments.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>

#include <malloc.h>

namespace {

constexpr auto moduleName = "Tarvelo";

// A function-local map exists by its first use, so registration works even during static
// initialisation, whatever the order of the units.
std::map<QString, ComponentFactory>& factories()
{
    static std::map<QString, ComponentFactory> byName;
    return byName;
}

/// What `import Tarvelo` offers: the engine's items, the theme, and every file of resources/Pieces.
void registerModule()
{
    qmlRegisterType<BoxItem>(moduleName, 1, 0, "Box");
    qmlRegisterType<RingItem>(moduleName, 1, 0, "Ring");
    qmlRegisterType<FigureItem>(moduleName, 1, 0, "Figure");
    qmlRegisterType<SpriteItem>(moduleName, 1, 0, "Sprite");
    qmlRegisterType<LabelItem>(moduleName, 1, 0, "TextItem");
    qmlRegisterType<TapArea>(moduleName, 1, 0, "TapArea");
    qmlRegisterType<DragArea>(moduleName, 1, 0, "DragArea");
    qmlRegisterUncreatableType<Script>(moduleName, 1, 0, "Script", "attached only");
    qmlRegisterUncreatableType<Place>(moduleName, 1, 0, "Place", "attached only");

    const QDir resources(Application::resourcesFolder());
    qmlRegisterSingletonType(QUrl::fromLocalFile(resources.filePath("Theme.qml")), moduleName, 1, 0, "Theme");
    for (const QFileInfo& piece : QDir(resources.filePath("Pieces")).entryInfoList({"*.qml"}))
        qmlRegisterType(QUrl::fromLocalFile(piece.filePath()), moduleName, 1, 0, qUtf8Printable(piece.baseName()));
}

/// Holds nothing but compiled templates, so it serves one scene after another.
QQmlEngine& engine()
{
    static QQmlEngine* const instance = [] {
        registerModule();
        // The engine has to go while the application object is being torn down, not at static
        // destruction. Nothing may call engine() after that.
        qAddPostRoutine([] { delete &engine(); });
        return new QQmlEngine;
    }();
    return *instance;
}

QQmlComponent& compiled(const QString& path)
{
    static QHash<QString, QQmlComponent*> byPath;
    // A reference into the hash, so the assignment below fills the entry. A template that failed
    // to compile stays there too, and later calls throw its error without loading the file again.
    QQmlComponent*& component = byPath[path];
    if (!component) {
        const QString file = QDir(Application::resourcesFolder()).filePath(path + ".qml");
        component = new QQmlComponent(&engine(), QUrl::fromLocalFile(file), &engine());
    }
    if (!component->isReady())
        throw Error("Cannot load the template " + path + ": " + component->errorString());
    return *component;
}

// Children come before their parent, so the list ends up with inner components first, and
// instantiate wakes them in that order.
void createComponents(QQuickItem* item, std::vector<Ref<Component>>& created)
{
    for (QQuickItem* child : item->childItems())
        createComponents(child, created);
    Script* script = Script::of(item);
    // Items without a script name are plain layout. One that already has its component is passed
    // over, so none gets two.
    if (!script || script->name.isEmpty() || script->component)
        return;
    const auto factory = factories().find(script->name);
    if (factory == factories().end())
        throw Error("No component is registered as " + script->name);

    script->component = &Scene::current().create(factory->second, Node(item));
    created.push_back(script->component);
    // Qt Quick also emits this when an ancestor is shown or hidden. The connection ends with the
    // script, and the captured Ref is tested because the component may be gone earlier.
    QObject::connect(item, &QQuickItem::visibleChanged, script, [component = script->component] {
        if (component)
            Scene::current().refreshActivity(*component);
    });
}

} // namespace

bool registerComponent(const char* name, ComponentFactory factory) noexcept
{
    // A name that is already taken keeps its first factory, and the result is false.
    return factories().emplace(name, factory).second;
}

Node Templates::instantiate(const QString& path, const Node& parent)
{
    if (!parent)
        throw Error("No parent for the template " + path);
    QQmlComponent& component = compiled(path);
    const Node root(qobject_cast<QQuickItem*>(component.beginCreate(engine().rootContext())));
    // The parent is set between the two halves of creation, so completion handlers in the template
    // already find it in place.
    root.setParent(parent);
    component.completeCreate();
    if (!root)
        throw Error("Cannot build the template " + path + ": " + component.errorString());
    if (root.name().isEmpty())
        root.setName(path.section('/', -1));

    // Creating and waking are separate passes, so that a component can find the others of its
    // template when it wakes. If creating one throws, the whole tree is destroyed before the error
    // goes on.
    std::vector<Ref<Component>> created;
    try {
        createComponents(root.item(), created);
    } catch (const std::exception&) {
        root.destroy();
        throw;
    }
    for (const Ref<Component>& each : created)
        Scene::current().awaken(*each);
    return root;
}

void Templates::preload(const QString& path)
{
    // A faulty template throws here already, before anything is instantiated.
    compiled(path);
}

void Templates::unloadUnused()
{
    // Compiled templates stay cached, so this does not make later windows compile again.
    engine().collectGarbage();
    // The allocator keeps freed pages for itself otherwise, and the process would hold what its peak needed.
    malloc_trim(0);
    Log::info("Templates | unused memory given back");
}
