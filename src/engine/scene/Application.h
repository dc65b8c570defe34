#pragma once

#include <QLocale>
#include <QString>

/// What one run of the app is started with.
struct LaunchOptions {
    QString dataFolder;
    /// Where left empty, the folder "data" beside the program.
    QString shippedFolder;
    /// Where left empty, the version that was built.
    QString version;
    QLocale::Language systemLanguage = QLocale::system().language();
};

/// Facts about the running app and its device.
namespace Application {

QString version();
QString builtVersion();
/// The writable folder.
QString dataFolder();
/// The read-only folder of databases and sounds that the build makes.
QString shippedFolder();
/// The read-only folder of templates, textures, configuration and pages.
QString resourcesFolder();
/// The contents of a file under `resourcesFolder`. Throws when it cannot be read.
QByteArray readResource(const QString& path);

QLocale::Language systemLanguage();
bool isDevelopmentBuild();
QString platformName();
QString operatingSystem();
QString deviceModel();
QString processorType();
int systemMemoryMegabytes();
/// Made at random on first use and kept in the data folder, so it says nothing about the machine.
QString deviceUniqueIdentifier();

/// Ends the app after this frame; focus is lost first.
void quit();

} // namespace Application
