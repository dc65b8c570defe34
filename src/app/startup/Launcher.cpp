/*
 * Turns the command line into one of three actions: printing the help, printing the version, or
 * running the app. For a run it settles the data folder, claims it for this process, and hands the
 * engine two callbacks, one that applies the settings file and one that fills the scene. Failures
 * below launch() travel as exceptions and become one line and an exit status there.
 */
#include "app/startup/Launcher.h"

#include "app/startup/Composition.h"
#include "engine/core/Error.h"
#include "engine/ui/RunOnDesktop.h"
#include "platform/BuildSettings.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>
#include <sys/file.h>

namespace {

// Tells a wrong command line apart from a failed run, which yields EXIT_FAILURE.
constexpr int usageStatus = 2;
constexpr auto usage = R"(Usage: tarvelo [options]
Teaches English vocabulary.

  --data-dir DIR  keep progress and settings in DIR (default: ~/.local/share/tarvelo)
  --config FILE   override build settings with the JSON object in FILE
  --version       print the version
  --help          print this text
)";

/// Holds the data folder for this process. The system lets go of it however the process ends.
class FolderClaim {
public:
    explicit FolderClaim(const QString& folder) : _lock(folder + "/tarvelo.lock")
    {
        // The folder is made first, since the lock file cannot be created without it. Opening the
        // file also provides the handle that flock() needs.
        if (!QDir().mkpath(folder) || !_lock.open(QIODevice::WriteOnly))
            throw Error("cannot write to the data folder " + folder);
        // LOCK_NB makes a second process fail at once instead of waiting for the first to end.
        if (flock(_lock.handle(), LOCK_EX | LOCK_NB) != 0)
            throw Error("the data folder " + folder + " is in use by another Tarvelo");
    }

private:
    QFile _lock;
};

void applySettingsFile(const QString& path)
{
    QFile file(path);
    try {
        // Thrown inside the try, so that an unreadable file and bad contents both get the same
        // prefix with the path.
        if (!file.open(QIODevice::ReadOnly))
            throw Error(file.errorString());
        BuildSettings::instance().overrideWith(file.readAll());
    } catch (const std::exception& error) {
        throw Error("cannot use the settings file " + path + ": " + error.what());
    }
}

void run(const QCommandLineParser& options)
{
    const QString defaultFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tarvelo";
    // A relative folder is resolved against the current directory: "--data-dir data" started in
    // /srv gives /srv/data.
    const QString folder = QDir(options.isSet("data-dir") ? options.value("data-dir") : defaultFolder).absolutePath();
    // Must be a named variable that lives until runOnDesktop() returns, because the lock goes when
    // its file is closed.
    const FolderClaim claim(folder);
    const auto configure = [&] {
        if (options.isSet("config"))
            applySettingsFile(options.value("config"));
    };
    runOnDesktop({.dataFolder = folder}, configure, composeScene);
}

int complain(const QString& message, int status)
{
    std::fprintf(stderr, "tarvelo: %s\n", qUtf8Printable(message));
    return status;
}

} // namespace

int launch(const QStringList& arguments)
{
    QCommandLineParser options;
    // A third string makes an option take a value; version and help have none. The descriptions
    // are empty because the help text is the one written out above.
    options.addOptions({{"data-dir", "", "DIR"}, {"config", "", "FILE"}, {"version", ""}, {"help", ""}});
    // Unlike process(), parse() reports a mistake instead of ending the program. It expects the
    // program's name as the first argument.
    if (!options.parse(arguments))
        return complain(options.errorText() + " Try --help.", usageStatus);
    if (!options.positionalArguments().isEmpty())
        return complain("Unexpected argument '" + options.positionalArguments().first() + "'. Try --help.",
                        usageStatus);

    try {
        // Help wins over version, and neither of them touches the data folder.
        if (options.isSet("help"))
            std::fputs(usage, stdout);
        else if (options.isSet("version"))
            std::printf("Tarvelo %s\n", qUtf8Printable(Application::builtVersion()));
        else
            run(options);
    } catch (const std::exception& error) {
        return complain(error.what(), EXIT_FAILURE);
    }
    return EXIT_SUCCESS;
}
