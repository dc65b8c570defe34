#pragma once

#include "content/builder/CourseShape.h"

#include <QStringList>
#include <QTemporaryDir>

/// A content folder for a test to edit: the real dialogs, map and reminders, with six courses of made-up words.
/// The first course starts with "to go", "stairs" and "operating".
class ContentFolder {
public:
    static const QString WordHeader;

    ContentFolder();

    QString path() const { return _folder.path(); }
    QString read(const QString& file) const;
    void write(const QString& file, const QString& text);

    /// What the builder refuses in the folder as it is now.
    QStringList problems() const;

private:
    QTemporaryDir _folder;
};
