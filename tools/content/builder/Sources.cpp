/*
 * Brings the content tables together, either as the whole folder for a build or as a few files for
 * a quick check. Both ways report faults to the caller's Problems instead of stopping at the first
 * bad row.
 */
#include "content/builder/Sources.h"

#include "content/builder/CourseShape.h"
#include "content/tables/Table.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace content {

namespace {

/// The app makes these keys from the words' cells and the course numbers.
QStringList keysOfWordList()
{
    QStringList keys;
    for (const QString& category : Words::Categories)
        keys << "str_category_" + category;
    for (const QString& part : Words::PartsOfSpeech)
        keys << "str_" + part;
    for (int course = 1; course <= CourseCount; ++course)
        keys << QString("str_chapter%1").arg(course);
    return keys;
}

Words readWords(const QString& folder, const Strings& strings, Problems& problems)
{
    Words words;
    for (int course = 1; course <= CourseCount; ++course)
        words.readCourse(folder + QString("/course%1.tsv").arg(course), course, problems);
    // A rule about all courses has no single row to blame, so its problems point to the first
    // course's file.
    const Location wholeList{folder + "/course1.tsv"};
    words.checkWholeList(wholeList, problems);
    // The row has no cells; it only gives require() a place to report.
    for (const QString& key : keysOfWordList())
        strings.require(key, Row(wholeList, {}, problems));
    return words;
}

} // namespace

Sources readSources(const QString& sourceDir, Problems& problems)
{
    Sources sources;
    // The strings come first, because all the readers below look up keys in them.
    for (const QString& path : tablesIn(sourceDir + "/strings"))
        sources.strings.read(path, problems);
    sources.words = readWords(sourceDir + "/words", sources.strings, problems);
    sources.dialogLines = readDialogs(sourceDir, sources.strings, problems);
    sources.levels = readCourseMap(sourceDir + "/map.tsv", sources.strings, problems);
    sources.reminders = readReminders(sourceDir + "/reminders.tsv", sources.strings, problems);
    return sources;
}

void checkFiles(const QStringList& paths, Problems& problems)
{
    static const QRegularExpression courseFile(R"(^course(\d))");

    // Both are filled only to have their contents checked, and are dropped at the end.
    Words words;
    Strings strings;
    for (const QString& path : paths) {
        if (const auto match = courseFile.match(QFileInfo(path).fileName()); match.hasMatch())
            words.readCourse(path, match.captured(1).toInt(), problems);
        else
            strings.read(path, problems);
    }
    // Shares and required words mean nothing for a part of the list, so this waits for as many
    // words as all courses hold. That count is above zero, so there is a first path.
    if (std::ssize(words.all()) == CourseCount * WordsPerCourse)
        words.checkWholeList({paths.first()}, problems);
}

} // namespace content
