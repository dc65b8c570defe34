/*
 * Turns the course tables into word records and checks the rules that the exercises rely on. Each
 * row is checked and appended in table order, then the translations and the size of its course are
 * checked. The list and its set of bare words grow from course to course, so a word is compared
 * with those of earlier courses too. The check of the whole list makes sense only after the last
 * course has been read.
 */
#include "content/builder/Words.h"

#include "content/builder/CourseShape.h"
#include "content/tables/Table.h"

#include <QRegularExpression>

#include <algorithm>

namespace content {

namespace {

constexpr int MaxWordLength = 18;
constexpr int MaxCellLength = 64;
constexpr int MaxSentenceLength = 120;
/// No category may hold more than one word in so many.
constexpr int CategoryShareDivisor = 7;

const QStringList Columns{"word", "ipa",         "part",        "category",    "ru",         "es",
                          "pt",   "sentence_en", "sentence_ru", "sentence_es", "sentence_pt"};
/// These have no infinitive, so they are the only verbs written without "to".
const QStringList ModalVerbs{"can", "could", "may", "might", "must", "ought to", "shall", "should", "will", "would"};
/// Old saves are migrated to these two, so they must stay in the list.
const QStringList MigrationTargets{"stairs", "operating"};
const QString StartingCategory = "travel";

QString readHeadword(const Row& row)
{
    // Lets through "ice cream" and "well-known", but no doubled blank and no hyphen at either end.
    static const QRegularExpression typable("^[A-Za-z]+([ -][A-Za-z]+)*$");
    static const QRegularExpression article("^(a|an|the) ");

    const QString word = row.text("word", MaxWordLength);
    const QString part = row.cell("part");
    if (!word.contains(typable))
        row.refuse("a word has only Latin letters, hyphens and single blanks");
    // The two sides must agree, which catches both mistakes: a verb "go" without its "to", and a
    // noun "to go". The verb "can" passes, because as a modal verb it is expected to have none.
    if (word.startsWith("to ") != (part == "verb" && !ModalVerbs.contains(word)))
        row.refuse("verbs, and only verbs, start with \"to \"");
    if (part == "noun" && word.contains(article))
        row.refuse("a noun is written without an article");
    return word;
}

QString readTranscription(const Row& row)
{
    // The length mark passes this pattern, so that it is reported by the notation check below,
    // whose message names it.
    static const QRegularExpression ipaOnly(R"(^[a-zæðŋθᵊ\x{0250}-\x{02AF}\x{0300}-\x{036F}ˈˌː .-]*$)");
    static const QRegularExpression vowels("[aeiouæɑɒɔəɚɛɜɝɪʊʌ]+");
    // One notation for every course: American, with ɛ for the vowel of "bed" and no length marks.
    static const QRegularExpression otherNotation("ː|e(?!ɪ)");

    const QString ipa = row.text("ipa", MaxCellLength);
    if (!ipa.contains(ipaOnly))
        row.refuse("ipa has only IPA letters and marks, without brackets or slashes");
    // A plain "e" passes only before "ɪ": "beɪk" is accepted, while "bed" must be written "bɛd".
    if (ipa.contains(otherNotation))
        row.refuse("ipa writes the vowel of \"bed\" as ɛ and has no length marks");
    // Each run of vowels separates two pieces, and empty pieces count. "kæt" splits into "k" and
    // "t", so it has one syllable and needs no stress mark. "ˈhæpi" splits into "ˈh", "p" and an
    // empty piece, so it needs one. A diphthong is a single run and counts once.
    const bool severalSyllables = ipa.split(vowels).size() > 2;
    if (severalSyllables && !ipa.contains(u'ˈ'))
        row.refuse("ipa needs the stress mark ˈ");
    return ipa;
}

QString readChoice(const Row& row, const QString& column, const QStringList& choices)
{
    const QString value = row.cell(column);
    if (!choices.contains(value))
        row.refuse(QString("%1 \"%2\" is none of: %3").arg(column, value, choices.join(' ')));
    return value;
}

/// Exercises mix the words of a course, so a shared translation would give one of them two right answers.
void checkTranslationsDiffer(const std::vector<Row>& course)
{
    for (const QString language : {"ru", "es", "pt"}) {
        // A new set for each language, so Spanish and Portuguese may both have "casa". Within one
        // language, case makes no difference.
        UniqueValues translations;
        for (const Row& row : course)
            translations.add(row.cell(language).toLower(), row, "the " + language + " translation");
    }
}

} // namespace

const QStringList Words::Categories{"people",  "body",     "health",  "food",     "home",          "clothes",
                                    "city",    "travel",   "nature",  "work",     "money",         "education",
                                    "science", "leisure",  "society", "feelings", "communication", "ideas",
                                    "time",    "quantity", "space",   "actions",  "qualities",     "grammar"};

const QStringList Words::PartsOfSpeech{"noun",        "verb",        "adjective", "adverb",     "pronoun",
                                       "preposition", "conjunction", "numeral",   "determiner", "interjection"};

void Words::readCourse(const QString& path, int course, Problems& problems)
{
    const std::vector<Row> rows = readTable(path, Columns, problems);
    // Lessons are numbered through all courses: course 1 starts at lesson 1, course 2 at
    // LessonsPerCourse + 1.
    const int firstLesson = (course - 1) * LessonsPerCourse + 1;
    // The place in the table decides the lesson: whole division puts the first WordsPerLesson rows
    // into the first lesson, and so on. Moving, adding or removing a row therefore shifts words
    // between lessons. Rows beyond the course's size would get numbers of the next course, which
    // the size check below reports.
    for (int position = 0; const Row& row : rows)
        addWord(row, course, firstLesson + position++ / WordsPerLesson);

    checkTranslationsDiffer(rows);
    if (std::ssize(rows) != WordsPerCourse) {
        problems.add(rows.empty() ? Location{path} : rows.back().where(),
                     QString("a course has %1 words, not %2").arg(WordsPerCourse).arg(rows.size()));
    }
}

void Words::addWord(const Row& row, int course, int lesson)
{
    Question word;
    word.level_number = lesson;
    word.chapter = course;
    word.question_en = readHeadword(row);
    word.transcription = readTranscription(row);
    word.part_of_speach = readChoice(row, "part", PartsOfSpeech);
    word.category = readChoice(row, "category", Categories);
    word.question_ru = row.plainPhrase("ru", MaxCellLength);
    word.question_es = row.plainPhrase("es", MaxCellLength);
    word.question_pt = row.plainPhrase("pt", MaxCellLength);
    word.sentence_en = row.markedPhrase("sentence_en", MaxSentenceLength);
    word.sentence_ru = row.markedPhrase("sentence_ru", MaxSentenceLength);
    word.sentence_es = row.markedPhrase("sentence_es", MaxSentenceLength);
    word.sentence_pt = row.markedPhrase("sentence_pt", MaxSentenceLength);

    // Without its "to ", the verb "to walk" is the same bare word as the noun "walk", so the list
    // can hold only one of them.
    const QString bareWord = word.question_en.startsWith("to ") ? word.question_en.mid(3) : word.question_en;
    _bareWords.add(bareWord, row, "the word");
    // The id comes from the spelling alone: "walk" gives "d2Fsaw==". A word keeps its id when it
    // moves to another lesson, but gets a new one when it is respelled. Since the id is made from
    // the bare word, unique bare words also keep the ids unique, as the index on questionId
    // demands.
    word.questionId = QString::fromLatin1(bareWord.toUtf8().toBase64());
    _words.push_back(std::move(word));
}

void Words::checkWholeList(const Location& where, Problems& problems) const
{
    // Compared with bare words, so a verb would be listed here without its "to ".
    for (const QString& word : MigrationTargets) {
        if (!_bareWords.contains(word))
            problems.add(where, "\"" + word + "\" must be among the words");
    }
    for (const QString& category : Categories) {
        const auto size = std::ranges::count(_words, category, &Question::category);
        // Multiplying avoids the rounding of a division. Among 1000 words a category may have 142,
        // as 994 is within the total, but not 143, which gives 1001. An empty list passes.
        if (size * CategoryShareDivisor > std::ssize(_words))
            problems.add(where, QString("the category %1 is too large: %2 words").arg(category).arg(size));
        // Other categories may be empty; only the starting one must have words.
        if (size == 0 && category == StartingCategory)
            problems.add(where, "the category " + category + " has no words");
    }
}

} // namespace content
