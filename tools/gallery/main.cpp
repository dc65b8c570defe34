/*
 * Takes the registered pictures one by one, each with an AppDriver of its own, and saves them as
 * PNG files. Problems are printed under the picture's name and turn the exit code into a failure,
 * but do not stop the run. The names of the templates seen are gathered across pictures, and a
 * full run ends by comparing them with the known templates.
 */
#include "gallery/Gallery.h"

#include "engine/ui/Screen.h"
#include "support/WindowTemplates.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

#include <cstdio>
#include <set>

namespace {

constexpr auto usage = "usage: tarvelo-gallery DIR [--language en|ru|es|pt] [--size WxH] [--only REGEX]\n";
constexpr double restingSeconds = 1.5;

bool takeAtOnce = false;

// Pictures register themselves while static objects of other files are being initialised, in no
// fixed order between files. A map inside the function exists from the first call on, whichever
// file comes first.
std::map<QString, PictureSetup>& pictures()
{
    static std::map<QString, PictureSetup> byName;
    return byName;
}

/// The templates, named after their files, that some picture showed.
std::set<QString> drawn;

void noteWhatIsShown()
{
    for (const Node& layer : {Screen::canvas(), Screen::overlay()}) {
        for (const Node& child : layer.children()) {
            if (child.isActiveInScene())
                drawn.insert(child.name());
        }
    }
}

/// Yields what is wrong with the picture.
QStringList take(PictureSetup setup, const QString& path, QLocale::Language language, QSize size)
{
    AppDriver app;
    app.options.systemLanguage = language;
    app.screen = size;
    // The flag is shared by the whole run, so a picture that held still must not affect the next
    // one.
    takeAtOnce = false;
    QStringList problems;
    try {
        app.seedReturningLearner();
        setup(app);
        if (!takeAtOnce)
            app.runFor(restingSeconds);
    } catch (const std::exception& error) {
        problems << error.what();
    }
    // This also runs after an exception, so a setup that got stuck still leaves a picture of where
    // it stopped.
    if (app.isRunning()) {
        noteWhatIsShown();
        if (!app.simulator().saveScreenshot(path))
            problems << "cannot write " + path;
        // Shortened texts are only printed; they do not make the run fail.
        for (const QString& text : app.simulator().elidedTexts())
            std::printf("  cut short: %s\n", qUtf8Printable(text));
    }
    problems += app.log.takeProblems();
    problems.removeDuplicates();
    return problems;
}

} // namespace

bool addPicture(const char* name, PictureSetup setup) noexcept
{
    // A second picture of the same name does not replace the first, and yields false.
    return pictures().emplace(name, setup).second;
}

void holdStill()
{
    takeAtOnce = true;
}

int main(int argc, char** argv)
{
    QCommandLineParser options;
    options.addOptions({{"language", "", "L", "ru"}, {"size", "", "WxH", "450x800"}, {"only", "", "REGEX"}});
    const bool parsed = options.parse(QStringList(argv, argv + argc));
    // "450x800" gives 450 and 800. With a part missing, as in "450", the height becomes 0 and the
    // size counts as empty, which leads to the usage text.
    const QSize size(options.value("size").section('x', 0, 0).toInt(), options.value("size").section('x', 1).toInt());
    const QLocale::Language language = QLocale::codeToLanguage(options.value("language"));
    const QRegularExpression only(options.value("only"));
    if (!parsed || options.positionalArguments().size() != 1 || size.isEmpty() || language == QLocale::AnyLanguage ||
        !only.isValid()) {
        std::fputs(usage, stderr);
        return 2;
    }

    const QDir folder(options.positionalArguments().first());
    folder.mkpath(".");
    const auto application = Simulator::initialise();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bool flawless = true;
    for (const auto& [name, setup] : pictures()) {
        // Without the option the pattern is empty and matches every name.
        if (!name.contains(only))
            continue;
        std::puts(qUtf8Printable(name));
        for (const QString& problem : take(setup, folder.filePath(name + ".png"), language, size)) {
            std::printf("  PROBLEM: %s\n", qUtf8Printable(problem));
            flawless = false;
        }
    }
    // A run limited to some pictures would leave most templates unseen, so the comparison is
    // skipped.
    if (!options.isSet("only")) {
        for (const auto& [name, path] : windowTemplates()) {
            if (!drawn.contains(name)) {
                std::printf("PROBLEM: no picture shows %s\n", qUtf8Printable(path));
                flawless = false;
            }
        }
    }
    return flawless ? EXIT_SUCCESS : EXIT_FAILURE;
}
