/*
 * Answers questions about the running program from the current scene's launch options, from paths
 * beside the executable and from the Linux system. Whatever reads the options goes through
 * Scene::current(), so it depends on the scene, while the built version and the resources folder
 * do not.
 */
#include "engine/scene/Application.h"

#include "engine/core/Error.h"
#include "engine/scene/Scene.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>
#include <QUuid>

#include <unistd.h>

namespace Application {
namespace {

// Resolves the link to the running executable, so the result does not depend on the working
// directory. It is looked up once and kept for the whole run.
QString programFolder()
{
    static const QString folder = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath();
    return folder;
}

// A file that cannot be opened gives the same empty string as a blank first line, and callers
// treat both as no value.
QString firstLineOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed() : QString();
}

const LaunchOptions& options()
{
    return Scene::current().options();
}

} // namespace

QString version()
{
    return options().version.isEmpty() ? builtVersion() : options().version;
}

QString builtVersion()
{
    return TARVELO_VERSION;
}

QString dataFolder()
{
    return options().dataFolder;
}

QString shippedFolder()
{
    return options().shippedFolder.isEmpty() ? programFolder() + "/data" : options().shippedFolder;
}

QString resourcesFolder()
{
    return programFolder() + "/resources";
}

QByteArray readResource(const QString& path)
{
    QFile file(resourcesFolder() + '/' + path);
    // Throwing keeps an unreadable file distinct from an empty one, which returns no bytes.
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Cannot read the resource " + path + ": " + file.errorString());
    return file.readAll();
}

QLocale::Language systemLanguage()
{
    return options().systemLanguage;
}

// Follows NDEBUG, the same switch that turns off the standard assert.
bool isDevelopmentBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

QString platformName()
{
    return "Linux";
}

QString operatingSystem()
{
    return QSysInfo::prettyProductName();
}

QString deviceModel()
{
    const QString model = firstLineOf("/sys/class/dmi/id/product_name");
    return model.isEmpty() ? "PC" : model;
}

QString processorType()
{
    return QSysInfo::currentCpuArchitecture();
}

int systemMemoryMegabytes()
{
    // Pages times page size, in units of 1024 * 1024 bytes: 4194304 pages of 4096 bytes give
    // 16384.
    return int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024L * 1024));
}

// QSaveFile replaces the target only on commit, so an interrupted write leaves no partial id
// behind. If saving fails the new id is still returned, but the next call that finds no stored id
// makes a different one.
QString deviceUniqueIdentifier()
{
    const QString path = dataFolder() + "/device.id";
    QString id = firstLineOf(path);
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::Id128);
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(id.toUtf8()) > 0 && file.flush())
            file.commit();
    }
    return id;
}

void quit()
{
    Scene::current().requestQuit();
}

} // namespace Application
