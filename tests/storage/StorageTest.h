#pragma once

#include "storage/DBController.h"
#include "support/SceneTest.h"

#include <sys/resource.h>

/// A started database controller over small shipped files: two courses, whose words have the ids "w1" to "w1000".
class StorageTest : public SceneTest {
protected:
    static constexpr int WordCount = 1000;
    static constexpr int FirstList = DBSpecLessonWorker::SpecLessonFirstNumber;

    StorageTest();

    /// Quits and starts again on the same folder.
    void restart();
    /// The same on an empty folder.
    void moveToNewDevice();
    /// Quits, leaving a scene without a controller, so that the files can be tampered with.
    void quit() { restartScene(); }

    static DBController& db() { return *DBController::Instance(); }
    QString pathOf(const QString& file) const { return options.dataFolder + '/' + file; }
    QString progressPath() const { return pathOf("questionsDB.db3"); }

    static QString wordId(int number) { return "w" + QString::number(number); }
    static std::vector<QString> wordsOfLesson(int lesson);
    static QuestionAnswer rightAnswer(const QString& id) { return {id, id, false, 0, 0}; }
    static int addToList(int wordNumber);
    /// Stores a run of the lesson in which every word was answered right in every step.
    static void completeLesson(int lesson);

    /// Runs SQL on a file without the app's mapper. Rows come back as "a|b", one to a line.
    static QString sql(const QString& path, const QString& statements);
    QString sql(const QString& statements) const { return sql(progressPath(), statements); }

    static QByteArray contentsOf(const QString& path);
    static void writeFile(const QString& path, const QByteArray& bytes);

private:
    int _devices = 0;
};

/// While it lives, no file can grow beyond the given size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk();

private:
    rlimit _previous{};
};
