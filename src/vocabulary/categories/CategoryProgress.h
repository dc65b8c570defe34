#pragma once

#include <QString>

/// How many of a group of course words the learner knows.
struct CategoryProgress {
    int learned = 0;
    int total = 0;

    static CategoryProgress of(const QString& category);
    /// Over all courses. Words that were skipped as known count here too.
    static CategoryProgress overall();

    double share() const { return total > 0 ? double(learned) / total : 0; }
};

QString categoryName(const QString& category);
QString categorySprite(const QString& category);
