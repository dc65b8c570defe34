/*
 * Loads the interface strings from tables and checks each row as it is turned into a string. A
 * faulty row is reported but still kept, and its key is still recorded, so later checks can go on.
 * The keys are gathered over several `read` calls, so `require` is meaningful only once the files
 * have been read.
 */
#include "content/tables/Strings.h"

#include "content/tables/Table.h"

#include <QRegularExpression>

#include <set>

namespace content {

namespace {

/// The numbers of a text's placeholders, which look like {0} or {1:d.M.yyyy}.
std::set<int> placeholders(const QString& text)
{
    // Only the number is captured, so {1} and {1:d.M.yyyy} count as the same placeholder. A set
    // also ignores their order and repetition, which may differ between languages.
    static const QRegularExpression placeholder(R"(\{(\d+)(:[^{}]*)?\})");
    std::set<int> numbers;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        numbers.insert(match.captured(1).toInt());
    return numbers;
}

InterfaceString readString(const Row& row)
{
    static const QRegularExpression wellFormedKey(R"(^str_\w+$)");

    InterfaceString string{.key = row.cell("key"), .textByLanguage = {}};
    if (!string.key.contains(wellFormedKey))
        row.refuse("a key is \"str_\" followed by letters, digits and underscores");

    for (const QString language : Languages) {
        QString text = row.cell(language);
        if (text.trimmed().isEmpty())
            row.refuse(language + " is empty");
        else if (placeholders(text) != placeholders(row.cell("en")))
            row.refuse(language + " has other placeholders than en");
        // A row takes up one line of the file, so a line break inside a text is written as a
        // backslash and an n, and becomes a real one here.
        string.textByLanguage.insert(language, text.replace("\\n", "\n"));
    }
    return string;
}

} // namespace

void Strings::read(const QString& path, Problems& problems)
{
    for (const Row& row : readTable(path, {"key", "en", "ru", "es", "pt"}, problems)) {
        _strings.push_back(readString(row));
        _keys.add(_strings.back().key, row, "the key");
    }
}

void Strings::require(const QString& key, const Row& user) const
{
    if (!_keys.contains(key))
        user.refuse("the interface string " + key + " is not defined");
}

} // namespace content
