#include "bench/ProgramFigures.h"

#include "bench/FullLearner.h"
#include "bench/ProcessMemory.h"
#include "engine/core/Error.h"
#include "support/AppDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

/// What the program logs when its first frame is on screen, and when the splash lets taps through to the map.
constexpr auto firstFrameLine = "Desktop | first frame shown";
constexpr auto mapTakesTapsLine = "SplashScreen | the map takes taps";
/// Time for what the app does just after it has started, before it idles: the longest is reading the words of the
/// search index, the 3,000 in English and again in the learner's language, 16 a frame: about 6 s.
constexpr double settleSeconds = 8;
constexpr double startLimitSeconds = 30;

QString readProcFile(qint64 pid, const char* name)
{
    QFile file(QString("/proc/%1/%2").arg(pid).arg(name));
    if (!file.open(QIODevice::ReadOnly))
        throw Error("cannot read " + file.fileName());
    return QString::fromLatin1(file.readAll());
}

/// User and system time of all the program's threads.
double processorSeconds(qint64 pid)
{
    const QString stat = readProcFile(pid, "stat");
    // The fields after the command name, which is in brackets and may hold spaces, start with the state.
    const QStringList fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    constexpr int userTime = 11;
    constexpr int systemTime = 12;
    return (fields.value(userTime).toDouble() + fields.value(systemTime).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

/// The program, started on the data folder, with its log on standard error read line by line as it comes.
class ProgramRun {
public:
    ProgramRun(const QString& program, const QString& dataFolder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        environment.insert("TARVELO_VERBOSE", "1");
        _process.setProcessEnvironment(environment);
        _process.setStandardOutputFile(QProcess::nullDevice());
        _process.setReadChannel(QProcess::StandardError);
        _launched.start();
        _process.start(program, {"--data-dir", dataFolder});
        if (!_process.waitForStarted())
            throw Error("cannot start " + program + ": " + _process.errorString());
    }

    ~ProgramRun()
    {
        _process.terminate();
        if (!_process.waitForFinished(10'000))
            _process.kill();
        _process.waitForFinished();
    }

    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    qint64 pid() const { return _process.processId(); }

    /// Seconds from the start of the process to the log line that holds `text`.
    double secondsUntil(const QString& text)
    {
        while (_launched.elapsed() < startLimitSeconds * 1000) {
            while (_process.canReadLine()) {
                const QString line = QString::fromUtf8(_process.readLine()).trimmed();
                check(line);
                if (line.contains(text))
                    return double(_launched.nsecsElapsed()) / 1e9;
            }
            if (_process.state() != QProcess::Running)
                throw Error("the program ended before it logged \"" + text + '"');
            _process.waitForReadyRead(100);
        }
        throw Error("the program did not log \"" + text + "\" in time");
    }

    /// Lets the program run on, reading its log.
    void runFor(double seconds)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < seconds * 1000) {
            _process.waitForReadyRead(int(std::max<qint64>(1, qint64(seconds * 1000) - timer.elapsed())));
            while (_process.canReadLine())
                check(QString::fromUtf8(_process.readLine()).trimmed());
            if (_process.state() != QProcess::Running)
                throw Error("the program ended on the map");
        }
    }

private:
    /// Passes on what is worth a look; a fault of the program's own makes its figures worthless. A line with no kind
    /// in front goes on the message before it.
    void check(const QString& line)
    {
        if (line.startsWith("Assert:") || line.startsWith("Exception:"))
            throw Error("the program logged " + line);
        static const QRegularExpression kind("^(Log|Warning|Error|Assert|Exception): ");
        if (kind.match(line).hasMatch())
            _passingOn = !line.startsWith("Log: ");
        if (_passingOn && !line.isEmpty())
            std::fprintf(stderr, "tarvelo: %s\n", qUtf8Printable(line));
    }

    QProcess _process;
    QElapsedTimer _launched;
    bool _passingOn = false;
};

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

} // namespace

nlohmann::ordered_json programFigures(int launches, double idleSeconds)
{
    const QTemporaryDir folder;
    {
        AppDriver app;
        app.options.dataFolder = folder.path();
        seedFullLearner(app);
    }
    const QString program = QCoreApplication::applicationDirPath() + "/tarvelo";

    std::vector<double> firstFrame;
    std::vector<double> mapTakesTaps;
    nlohmann::ordered_json figures;
    for (int launch = 1; launch <= launches; ++launch) {
        ProgramRun run(program, folder.path());
        firstFrame.push_back(run.secondsUntil(firstFrameLine));
        mapTakesTaps.push_back(run.secondsUntil(mapTakesTapsLine));
        if (launch < launches)
            continue;
        run.runFor(settleSeconds);
        const double residentBefore = statusMebibytes(QString::number(run.pid()));
        const double processorBefore = processorSeconds(run.pid());
        run.runFor(idleSeconds);
        figures["idle_map_core_percent"] = 100 * (processorSeconds(run.pid()) - processorBefore) / idleSeconds;
        figures["map_resident_mib"] = std::max(residentBefore, statusMebibytes(QString::number(run.pid())));
    }
    figures["launch_to_first_window_s"] = median(firstFrame);
    figures["launch_to_tappable_map_s"] = median(mapTakesTaps);
    figures["launches"] = launches;
    return figures;
}

} // namespace bench
