#pragma once

#include "content/builder/CourseMap.h"
#include "content/builder/Dialogs.h"
#include "content/builder/Reminders.h"
#include "content/builder/Words.h"
#include "content/tables/Strings.h"

namespace content {

/// Everything in the content folder. It is fit to ship only when reading it reported no problem.
struct Sources {
    Strings strings;
    Words words;
    std::vector<DialogInfo> dialogLines;
    std::vector<Level> levels;
    std::vector<PushesEngTable> reminders;
};

Sources readSources(const QString& sourceDir, Problems& problems);

/// Checks some files apart from the rest: "course<N>.tsv" as a course's words, any other as strings.
void checkFiles(const QStringList& paths, Problems& problems);

} // namespace content
