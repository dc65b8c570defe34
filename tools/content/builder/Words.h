#pragma once

#include "content/tables/Row.h"
#include "storage/records/Question.h"

#include <vector>

namespace content {

/// The words of the courses read so far.
class Words {
public:
    static const QStringList Categories;
    static const QStringList PartsOfSpeech;

    void readCourse(const QString& path, int course, Problems& problems);
    /// Applies the rules that hold only for all courses together; `where` stands for the whole list.
    void checkWholeList(const Location& where, Problems& problems) const;

    const std::vector<Question>& all() const { return _words; }

private:
    void addWord(const Row& row, int course, int lesson);

    std::vector<Question> _words;
    UniqueValues _bareWords;
};

} // namespace content
