/*
 * Reads the course map, one table row for each lesson, into levels and checks it on the way.
 * readLevel checks what a row can tell by itself and from its place; readCourseMap checks what
 * depends on earlier rows, and the total at the end.
 */
#include "content/builder/CourseMap.h"

#include "content/builder/CourseShape.h"
#include "content/tables/Table.h"

namespace content {

namespace {

constexpr int MinAnswers = 2;
constexpr int MaxAnswers = 4;

Level readLevel(const Row& row, int lesson)
{
    Level level;
    level.stage_number = lesson;
    level.answers_number = row.number("answers", MinAnswers, MaxAnswers);
    level.words_count = row.number("words", 0, LessonCount * WordsPerLesson);
    level.level_bonus = row.cell("rank");

    if (row.cell("lesson") != QString::number(lesson))
        row.refuse(QString("expected lesson %1").arg(lesson));
    // For lesson 3 this allows 0 or 3 * WordsPerLesson.
    if (level.words_count != 0 && level.words_count != lesson * WordsPerLesson)
        row.refuse(QString("words is 0 or the words taught so far, %1").arg(lesson * WordsPerLesson));
    return level;
}

} // namespace

std::vector<Level> readCourseMap(const QString& path, const Strings& strings, Problems& problems)
{
    std::vector<Level> levels;
    int rankCount = 0;
    Location end{path};
    for (const Row& row : readTable(path, {"lesson", "answers", "words", "rank"}, problems)) {
        Level level = readLevel(row, static_cast<int>(levels.size()) + 1);
        // Equal counts may follow each other: 2, 2, 3 passes, but 3, 2 is refused.
        if (!levels.empty() && level.answers_number < levels.back().answers_number)
            row.refuse("answers must not fall from one lesson to the next");
        if (!level.level_bonus.isEmpty()) {
            // Only lessons with a rank count: the first one found must be rank_1 and needs the
            // string str_rank_1, whatever its lesson.
            const QString nextRank = QString("rank_%1").arg(++rankCount);
            if (level.level_bonus != nextRank)
                row.refuse("ranks rise one by one: expected " + nextRank);
            strings.require("str_" + level.level_bonus, row);
        }
        levels.push_back(std::move(level));
        // Remembers the last row, so a wrong total is reported there, or at the file itself when
        // it has no rows.
        end = row.where();
    }
    if (std::ssize(levels) != LessonCount)
        problems.add(end, QString("the map has %1 lessons, not %2").arg(LessonCount).arg(levels.size()));
    return levels;
}

} // namespace content
