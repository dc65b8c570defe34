/*
 * Edits a valid content folder and checks what the builder's reader complains of. The first test
 * goes through a table of single edits, undoing each before the next, and looks for the complaint
 * with its file and line. The second starts from a folder without problems, makes several edits at
 * once and expects their complaints from the same reading.
 */
#include "ContentFolder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

/// One edit that breaks one rule, and what the refusal must say.
struct Fault {
    const char* file;
    // The first place in the file where this text stands is the one edited, so it must be exact
    // enough to lead to the row meant.
    const char* before;
    const char* after;
    const char* message;
};

constexpr auto Course = "words/course1.tsv";
constexpr auto Strings = "strings/reminders.tsv";
constexpr auto Dialog = "dialogs/coffee_shop.tsv";

// Some rows depend on what the folder holds. "go" clashes with "to go", as the verb's "to" does
// not count. "wordatg" is the first word of course 2, and course1.tsv:3 is where "stairs" already
// stands. The reminder moves from 600 minutes, which is 10:00, to 180, which is 3:00 and lies in
// the night hours refused.
const Fault Faults[] = {
    {Course, "to go\t", "go\t", "start with \"to \""},
    {Course, "stairs\t", "to climb\t", "start with \"to \""},
    {Course, "stairs\t", "the stairs\t", "without an article"},
    {Course, "stairs\t", "o'clock\t", "only Latin letters"},
    {Course, "stairs\t", "uncharacteristically\t", "longer than 18"},
    {Course, "stairs\t", "go\t", "the word \"go\" is already used at"},
    {"words/course2.tsv", "wordatg\t", "stairs\t", "course1.tsv:3"},
    {Course, "ɡoʊ", "[ɡoʊ]", "without brackets"},
    {Course, "ˈɑpəˌreɪtɪŋ", "ɑpəreɪtɪŋ", "stress mark"},
    {Course, "ˈɑpəˌreɪtɪŋ", "ˈɑːpəˌreɪtɪŋ", "no length marks"},
    {Course, "ˈɑpəˌreɪtɪŋ", "ˈɑpəˌretɪŋ", "vowel of \"bed\""},
    {Course, "\tverb\t", "\tgerund\t", "part \"gerund\""},
    {Course, "\thome\t", "\thouse\t", "category \"house\""},
    {Course, "\tлестница\t", "\tИдти\t", "the ru translation \"идти\" is already used"},
    {Course, "\tescada\t", "\tir\t", "the pt translation"},
    {Course, "\tлестница\t", "\tлecтница\t", "Cyrillic"},
    {Course, "\tescalera\t", "\t\t", "es is empty"},
    {Course, "\tescalera\t", "\tescalera \t", "stray blank"},
    {Course, "Let's {go}.", "Let's go.", "sentence_en must have exactly one"},
    {Course, "Use a {escada}.", "{Use} a {escada}.", "sentence_pt must have exactly one"},
    {Course, "Use a {escada}.", "Use a {escada}.\tmore", "12 cells"},
    {Course, "word\tipa", "word\tsound", "header"},
    {Strings, "str_push_title\t", "str_noun\t", "content.tsv"},
    {Strings, "\tTarvelo\n", "\n", "pt is empty"},
    {Strings, "palabra? {0}", "palabra? {1}", "es has other placeholders"},
    {Strings, "str_push_title\t", "push_title\t", "a key is"},
    {Dialog, "{coffee}", "coffee", "exactly one"},
    {Dialog, "partner\tSmall", "user\tSmall", "expected partner"},
    {Dialog, "\tMi primo tiene dos caballos.", "", "wrong_es is empty"},
    {Dialog, "My cousin has two horses.", "A cup of coffee, please.", "same as the right one"},
    {Dialog, "A cup of", "A cup of hot hot", "repeat a word"},
    {"dialogs.tsv", "role_barista", "role_astronaut", "str_role_astronaut"},
    {"dialogs.tsv", "F3DFC9", "#F3DFC9", "hex digits"},
    {"map.tsv", "21\t4\t", "21\t3\t", "must not fall"},
    {"map.tsv", "21\t4\t", "21\t5\t", "from 2 to 4"},
    {"map.tsv", "21\t4\t", "22\t4\t", "expected lesson 21"},
    {"map.tsv", "rank_2", "rank_3", "expected rank_2"},
    {"reminders.tsv", "str_new_day_begins\t600", "str_new_day_begins\t180", "between 21:00 and 9:00"},
};

TEST(ContentRules, BrokenRowIsRefusedWithItsFileAndLine)
{
    ContentFolder folder;
    // Two courses are enough here, and the whole list takes three times as long to read.
    for (int course = 3; course <= content::CourseCount; ++course)
        folder.write(QString("words/course%1.tsv").arg(course), ContentFolder::WordHeader);

    for (const auto& [file, before, after, message] : Faults) {
        const QString original = folder.read(file);
        const qsizetype at = original.indexOf(before);
        ASSERT_GE(at, 0) << before;
        // The size counts UTF-16 units, as indexOf does. The bytes of the literal would be too
        // many for Cyrillic or phonetic text: five instead of three for "ɡoʊ".
        folder.write(file, QString(original).replace(at, QString(before).size(), after));

        // The line is one more than the line breaks before the edit: "stairs" follows the header
        // and "to go", two breaks, so its place is "words/course1.tsv:3: ".
        const QString place = QString("%1:%2: ").arg(file).arg(original.left(at).count('\n') + 1);
        // One message must hold both the place and the text; other complaints about the folder are
        // ignored.
        EXPECT_FALSE(folder.problems().filter(place).filter(message).isEmpty()) << before << " -> " << after;
        folder.write(file, original);
    }
}

TEST(ContentRules, MissingOrLopsidedContentIsRefused)
{
    ContentFolder folder;
    ASSERT_EQ(folder.problems().join('\n').toStdString(), "");

    folder.write(Course, folder.read(Course).replace("stairs\t", "staircase\t"));
    // Every row of course 2 is a made-up noun, so this puts all its words in one category.
    folder.write("words/course2.tsv",
                 folder.read("words/course2.tsv").replace(QRegularExpression("\tnoun\t\\w+"), "\tnoun\tideas"));
    folder.write(Dialog, folder.read(Dialog).replace("partner\tThank you.", "# "));
    folder.write("dialogs/forgotten.tsv", "");
    folder.write("reminders.tsv", folder.read("reminders.tsv").replace("str_word_push", "#"));
    folder.write("map.tsv", folder.read("map.tsv").replace("300\t4", "#"));
    const QString problems = folder.problems().join('\n');
    for (const auto* message : {"\"stairs\" must be among", "ideas is too large", "ends with the partner", "not listed",
                                "str_word_push has no row", "300 lessons, not 299"})
        EXPECT_TRUE(problems.contains(message)) << message;

    // The leading # takes the row out of the count, which leaves 499; renaming "stairs" above did
    // not change the number of words.
    folder.write(Course, folder.read(Course).replace("to go\t", "#"));
    EXPECT_FALSE(folder.problems().filter("500 words, not 499").isEmpty());
}

} // namespace
