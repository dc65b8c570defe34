/*
 * Maps a word record to its table and picks its texts by language code. The language lookups go
 * through `fieldsOf`, which turns a code into pointers to the members that hold the word and the
 * sentence; the callers then apply these pointers to their own record. A code without an entry
 * yields null pointers, so each caller tests the pointer before using it. On top of this lie the
 * display forms: sentences with their braces resolved, and English words without a leading
 * particle.
 */
#include "storage/records/Question.h"

#include "storage/DBBehaviour.h"
#include "storage/orm/Table.h"
#include "storage/records/Level.h"
#include "storage/records/MarkedSpan.h"

#include <array>

namespace {

/// Where the texts of one language are kept.
struct LanguageFields {
    QStringView code;
    QString Question::* word;
    /// Null for the languages whose sentences the app does not show.
    QString Question::* sentence;
};

// The lookup compares codes, so the order of the entries does not matter. A further language needs
// an entry here as well as its members and columns.
constexpr std::array<LanguageFields, 6> Languages{{
    {u"en", &Question::question_en, &Question::sentence_en},
    {u"ru", &Question::question_ru, &Question::sentence_ru},
    {u"es", &Question::question_es, &Question::sentence_es},
    {u"pt", &Question::question_pt, &Question::sentence_pt},
    {u"de", &Question::question_de, nullptr},
    {u"fr", &Question::question_fr, nullptr},
}};

// Returns a copy, so an unknown code can be answered with an empty entry whose two member pointers
// are null. The code must match exactly: "EN" is not found.
LanguageFields fieldsOf(const QString& lang)
{
    const auto found = std::ranges::find(Languages, QStringView(lang), &LanguageFields::code);
    return found == Languages.end() ? LanguageFields{} : *found;
}

} // namespace

const orm::Table<Question>& Question::table()
{
    // Column names and members are paired by hand. Many members are of the same type, so the
    // compiler does not notice when two of them are swapped.
    static const orm::Table<Question> table("QuestionEngTable",
                                            {
                                                {"id", &Question::id, orm::Key::AutoIncrement},
                                                {"questionId", &Question::questionId, orm::MaxLength{32}},
                                                {"level_number", &Question::level_number},
                                                {"chapter", &Question::chapter},
                                                {"transcription", &Question::transcription, orm::MaxLength{64}},
                                                {"part_of_speach", &Question::part_of_speach, orm::MaxLength{64}},
                                                {"category", &Question::category, orm::MaxLength{128}},
                                                {"question_en", &Question::question_en, orm::MaxLength{64}},
                                                {"sentence_en", &Question::sentence_en, orm::MaxLength{256}},
                                                {"question_ru", &Question::question_ru, orm::MaxLength{64}},
                                                {"question_es", &Question::question_es, orm::MaxLength{64}},
                                                {"question_pt", &Question::question_pt, orm::MaxLength{64}},
                                                {"question_de", &Question::question_de, orm::MaxLength{64}},
                                                {"question_fr", &Question::question_fr, orm::MaxLength{64}},
                                                {"sentence_ru", &Question::sentence_ru, orm::MaxLength{256}},
                                                {"sentence_es", &Question::sentence_es, orm::MaxLength{256}},
                                                {"sentence_pt", &Question::sentence_pt, orm::MaxLength{256}},
                                                {"sentence_de", &Question::sentence_de, orm::MaxLength{256}},
                                                {"sentence_fr", &Question::sentence_fr, orm::MaxLength{256}},
                                            });
    return table;
}

QString Question::questionLang(const QString& lang) const
{
    const auto word = fieldsOf(lang).word;
    return word ? this->*word : QString();
}

QString Question::questionNativ() const
{
    // The language is asked for on every call, so the result follows a change of the setting.
    return questionLang(sw().getNativeLanguage());
}

void Question::setText(const QString& dir, const QString& text)
{
    // Replaces the word and leaves the example sentence as it was. An unknown code changes
    // nothing.
    if (const auto word = fieldsOf(dir).word)
        this->*word = text;
}

// `heightLight` is tested first and wins when both flags are set. The work is done on a copy, so
// the stored sentence keeps its braces for the next call.
QString Question::sentenceLang(const QString& lang, bool hide, bool heightLight) const
{
    const QString orange = "<color=#FF4000FF>";
    const QString endOfColor = "</color>";

    const auto field = fieldsOf(lang).sentence;
    QString sentence = field ? this->*field : QString();
    // Each brace becomes a colour tag where it stands: "I {run} fast" turns into "I
    // <color=#FF4000FF>run</color> fast". The tags contain no braces, so the second replacement
    // cannot touch what the first one inserted.
    if (heightLight)
        return sentence.replace(u'{', orange).replace(u'}', endOfColor);
    if (!hide)
        return sentence.remove(u'{').remove(u'}');

    // In "I {run} fast" the mark starts at 2 and is 5 long, so "{run}" gives way to a coloured
    // "{.....}", whose braces are part of the shown text. Just the first mark is replaced, and a
    // sentence without one comes back unchanged.
    if (const std::optional<MarkedSpan> mark = MarkedSpan::find(sentence))
        sentence.replace(mark->start, mark->length, orange + "{.....}" + endOfColor);
    return sentence;
}

QString Question::questionWhithoutPrefix() const
{
    // Trimmed first, because a particle is recognised only at the very start of the text.
    return withoutParticle(QStringView(question_en).trimmed());
}

QString Question::questionLangWhisoutPrefix(const QString& lang) const
{
    return lang == u"en" ? questionWhithoutPrefix() : questionLang(lang).trimmed();
}

QString Question::withoutParticle(QStringView english)
{
    // Each particle is tried once, in this order, on what the earlier ones left. "at a loss" loses
    // "at " and then "a ", leaving "loss"; "a to b" loses just "a ", because "to " was tried
    // before. The space belongs to the particle, so "total" stays whole.
    for (const QStringView particle : {QStringView(u"to "), QStringView(u"at "), QStringView(u"a ")}) {
        if (english.startsWith(particle))
            english = english.sliced(particle.size());
    }
    return english.trimmed().toString();
}

bool Question::firstLevelInCourse() const
{
    // Goes by the lesson number alone: the course is derived from `level_number`, and `chapter` is
    // not consulted.
    return level_number == Level::firstLessonOfCourse(Level::courseForLevel(level_number));
}
