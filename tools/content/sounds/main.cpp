/*
 * Produces the app's sound files: computed effects, and the tutorial texts spoken by espeak-ng in
 * every language. The strings are read and checked before anything is written. After that the
 * first failure throws and ends the run, leaving the files already finished in place.
 */
#include "content/sounds/Chimes.h"
#include "content/tables/Strings.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace {

constexpr int UsageError = 2;
/// The app plays the clips a tenth faster, so they are recorded on the slow side.
constexpr int WordsPerMinute = 150;

const QString TutorialKeyPrefix = "str_new_tutorial_text_";
// Every language in content::Languages needs an entry here, as a missing one would pass an empty
// voice name to espeak-ng.
const QHash<QString, QString> Voices{{"en", "en-us+f3"}, {"ru", "ru+f3"}, {"es", "es-419+f3"}, {"pt", "pt-br+f3"}};

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

void makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        fail("cannot create " + path);
}

void save(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes aside and replaces the target only on commit, so a failed write leaves the
    // old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        fail("cannot write " + path + ": " + file.errorString());
}

void record(QString text, const QString& language, const QString& path)
{
    // Tags must not be read aloud: "Tap <b>here</b>" is spoken as "Tap here".
    static const QRegularExpression markup("<[^>]*>");

    // With the old clip gone, the test for the file below proves that this run recorded it.
    QFile::remove(path);
    QProcess speaker;
    speaker.setProcessChannelMode(QProcess::ForwardedChannels);
    speaker.start("espeak-ng",
                  {"-v", Voices[language], "-s", QString::number(WordsPerMinute), "-b", "1", "-w", path, "--stdin"});
    // The text goes through standard input, so a leading dash cannot be taken for an option.
    // Closing the channel marks its end; without that espeak-ng would go on waiting for more.
    speaker.write(text.remove(markup).toUtf8());
    speaker.closeWriteChannel();
    // The wait also fails if the program could not start or takes longer than Qt's default of 30
    // seconds.
    if (!speaker.waitForFinished() || speaker.exitCode() != 0 || !QFile::exists(path))
        fail("espeak-ng could not record " + path);
}

void writeEffects(const QString& folder)
{
    // Creates the output folder as well, since mkpath makes missing parents, so this comes before
    // the first save.
    makeFolder(folder + "/tutorial");
    save(folder + "/click.wav", content::chimes::click());
    save(folder + "/win.wav", content::chimes::win());
    save(folder + "/lose.wav", content::chimes::lose());
    // The rate-me pop-up plays this one clip in every language, so it has no words.
    save(folder + "/tutorial/18.wav", content::chimes::question());
}

void recordTutorial(const content::Strings& strings, const QString& folder)
{
    for (const QString language : content::Languages) {
        const QString clips = folder + "/tutorial/" + language;
        makeFolder(clips);
        for (const auto& [key, textByLanguage] : strings.all()) {
            if (!key.startsWith(TutorialKeyPrefix))
                continue;
            // Pads the number to two digits: the key "str_new_tutorial_text_7" gives "07.wav", and
            // a 12 stays as it is.
            const QString number = key.mid(TutorialKeyPrefix.size()).rightJustified(2, '0');
            record(textByLanguage[language], language, clips + "/" + number + ".wav");
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // QCoreApplication::arguments() needs this object to exist.
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 2) {
        std::cerr << "Usage: tarvelo-sounds TUTORIAL_STRINGS OUTPUT_DIR\n";
        return UsageError;
    }

    content::Problems problems;
    content::Strings strings;
    strings.read(arguments[0], problems);
    problems.print();
    if (!problems.empty())
        return EXIT_FAILURE;

    try {
        writeEffects(arguments[1]);
        recordTutorial(strings, arguments[1]);
    } catch (const std::exception& error) {
        std::cerr << "tarvelo-sounds: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
