#pragma once

#include "storage/records/LessonProgres.h"
#include "storage/workers/DBWorker.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

/// The state of every lesson: opened, tried, partly completed, completed, due for repetition, repeated.
/// A lesson without a row reads as untouched.
class DBLessonsWorker : public DBWorker {
public:
    using DBWorker::DBWorker;

    std::optional<LessonProgres> getLessonInfo(int lesson) const;
    std::vector<LessonProgres> getLessonInfoForCourse(int course) const;
    int countLessons() const;
    /// Gives a personal list a fresh row.
    void dropLesson(int lesson);

    // Opening

    /// The first lesson of an opened course is open whatever its own row says.
    bool isLessonOpened(int lesson) const;
    void setLessonOpened(int lesson);
    void setLessonClosed(int lesson);
    OpenReason getLessonOpenedReason(int lesson) const;
    void setLessonOpenedReason(int lesson, OpenReason reason);
    std::vector<int> getOpenedLessons() const;
    int countOpenedLessons() const;
    /// Opens every lesson n, and its course, for which a server save has "LevelOpened_n" above 0.
    void openLessonsAsInSave(const nlohmann::ordered_json& serverSaves);

    // Playing

    /// Only the first try is noted.
    void setLessonTry(int lesson);
    bool isLessonTryed(int lesson) const;
    DateTime getFirstTryTime(int lesson) const;
    void addLessonTime(int lesson, float seconds);
    /// Whole seconds.
    int getLessonTime(int lesson) const;
    void setLessonStars(int lesson, int stars);

    // Completion

    void setLessonPartialComplited(int lesson);
    /// Also true for a lesson whose words are all skipped.
    bool getLessonPartialComplited(int lesson) const;
    std::vector<int> getPartialComplitedLessons() const;
    /// The partly completed course lessons, without the personal lists.
    std::vector<LessonProgres> getLevelsPartialComplited() const;
    /// The first completion makes the lesson due for repetition at 15:00 the next day.
    void setLessonComplited(int lesson);
    bool isLessonComplited(int lesson) const;
    /// The highest completed lesson; 0 when there is none.
    int getLastComplitedLesson(bool without_spec_lessons) const;
    /// How many of the `countLessons` lessons before the exam are completed.
    int getCountCompletedLessonsForExam(int examNumber, int countLessons) const;

    // Repetition

    DateTime getRepeateStartTime(int lesson) const;
    /// The repetition is due now.
    bool isRepeate(int lesson) const;
    /// The lesson is completed and its repetition lies ahead.
    bool isRepeateSchedule(int lesson) const;
    void setLessonRepeated(int lesson);
    bool isLessonRepeated(int lesson) const;
    /// The first lesson that is due and has a word left to repeat; 0 when there is none.
    int getFirstRepeate(const std::vector<int>& lessons) const;
    int getFirstRepeateOnCourse(int course) const;

private:
    std::optional<LessonProgres> findLesson(int lesson) const;
    LessonProgres rowOrZeros(int lesson) const;
};
