/*
 * Turns the list of dialogs and one table for each listed dialog into a single flat list of lines.
 * Each line starts as a copy of its dialog's heading, so it can be stored without a second table.
 * Reading goes on after a faulty line, which stays in the result, so the list is usable only if no
 * problem was reported.
 */
#include "content/builder/Dialogs.h"

#include "content/tables/Table.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace content {

namespace {

constexpr int MinLines = 9;
constexpr int MaxLines = 13;
constexpr int MaxNameLength = 64;
constexpr int MaxLineLength = 256;

const QString Learner = "user";
const QString Partner = "partner";
const QStringList LineColumns{"speaker", "en", "ru", "es", "wrong_en", "wrong_ru", "wrong_es"};

/// What all lines of a dialog have in common.
DialogInfo readHeading(const Row& row, const Strings& strings)
{
    static const QRegularExpression hexColour("^[0-9A-Fa-f]{6}$");

    DialogInfo heading;
    heading.id = row.text("id", MaxNameLength);
    heading.role = row.text("role", MaxNameLength);
    heading.avatar = row.text("avatar", MaxNameLength);
    heading.color = row.cell("color");
    // The role is also part of a string key: the role "waiter" needs the string "str_waiter".
    strings.require("str_" + heading.role, row);
    if (!heading.color.contains(hexColour))
        row.refuse("color is six hex digits without '#'");
    return heading;
}

void readPartnerLine(const Row& row, DialogInfo& line)
{
    line.di_en = row.plainPhrase("en", MaxLineLength);
    // Joining the three cells tests at once whether any of them is filled.
    if (!(row.cell("wrong_en") + row.cell("wrong_ru") + row.cell("wrong_es")).isEmpty())
        row.refuse("only the learner's lines have a wrong reply");
}

void readLearnerLine(const Row& row, DialogInfo& line)
{
    // Replaces the role taken from the heading, which only the partner's lines keep.
    line.role = Learner;
    line.di_en = row.markedPhrase("en", MaxLineLength);
    line.var_en = row.plainPhrase("wrong_en", MaxLineLength);
    line.var_ru = row.plainPhrase("wrong_ru", MaxLineLength);
    line.var_es = row.plainPhrase("wrong_es", MaxLineLength);

    const QString spoken = QString(line.di_en).remove('{').remove('}');
    if (spoken == line.var_en || line.di_ru == line.var_ru || line.di_es == line.var_es)
        row.refuse("the wrong reply is the same as the right one");
    // The word-order exercise accepts only one of two buttons that look alike.
    if (spoken.split(' ').removeDuplicates() > 0)
        row.refuse("a learner's line must not repeat a word");
}

void readLines(const QString& path, const DialogInfo& heading, std::vector<DialogInfo>& lines, Problems& problems)
{
    const std::vector<Row> rows = readTable(path, LineColumns, problems);
    int step = 0;
    for (const Row& row : rows) {
        DialogInfo line = heading;
        // The number runs on through all dialogs, while the step starts again at 0. After a first
        // dialog of 9 lines, the second one begins with number 10 and step 0.
        line.number = static_cast<int>(lines.size()) + 1;
        line.step = step++;
        // These two must be set before the speaker's branch, because readLearnerLine compares them
        // with the wrong replies.
        line.di_ru = row.plainPhrase("ru", MaxLineLength);
        line.di_es = row.plainPhrase("es", MaxLineLength);

        const QString& speaker = line.step % 2 == 0 ? Partner : Learner;
        if (row.cell("speaker") != speaker)
            row.refuse("speakers take turns, the partner first: expected " + speaker);
        else if (speaker == Partner)
            readPartnerLine(row, line);
        else
            readLearnerLine(row, line);
        lines.push_back(std::move(line));
    }
    // After the loop, step is the count of lines. The partner has the even steps, so an odd count
    // ends with the partner: 9 lines have steps 0 to 8.
    if (step < MinLines || step > MaxLines || step % 2 == 0) {
        problems.add(rows.empty() ? Location{path} : rows.back().where(),
                     QString("a dialog has %1 to %2 lines and ends with the partner").arg(MinLines).arg(MaxLines));
    }
}

} // namespace

std::vector<DialogInfo> readDialogs(const QString& sourceDir, const Strings& strings, Problems& problems)
{
    std::vector<DialogInfo> lines;
    UniqueValues ids;
    for (const Row& row : readTable(sourceDir + "/dialogs.tsv", {"id", "role", "avatar", "color"}, problems)) {
        const DialogInfo heading = readHeading(row, strings);
        ids.add(heading.id, row, "the id");
        readLines(sourceDir + "/dialogs/" + heading.id + ".tsv", heading, lines, problems);
    }
    // The loop above finds listed dialogs; this one finds tables that no row of the list names.
    for (const QString& path : tablesIn(sourceDir + "/dialogs")) {
        if (!ids.contains(QFileInfo(path).completeBaseName()))
            problems.add({path}, "the dialog is not listed in dialogs.tsv");
    }
    return lines;
}

} // namespace content
