/*
 * Stores a word's history and answers questions about it by exercise family. The counters are
 * separate members for each family, and `ExerciseFamily` holds pointers to those that belong
 * together. The public methods choose a kind of counter, and the two helpers either add it up over
 * the families or read it for the family of one exercise type. Totals are computed on each call
 * and are not stored, so they follow the counters at once.
 */
#include "storage/records/QuestionHistory.h"

#include "storage/orm/Table.h"
#include "storage/records/ExerciseFamily.h"

namespace {

using Counter = int QuestionHistory::* ExerciseFamily::*;

// `Counter` is a pointer to a member of `ExerciseFamily` that is itself a pointer to an `int` of
// the history. It is resolved in two steps: `family.*counter` gives the history member, and
// `history.*` reads its value.
int sumOf(const QuestionHistory& history, Counter counter)
{
    int sum = 0;
    // A counter takes part in the total through its family's entry, so a new group of members has
    // no effect here until `ExerciseFamily::all()` refers to it. For errors of 2, 0, 1, 0 and 0 in
    // the five families the sum is 3.
    for (const ExerciseFamily& family : ExerciseFamily::all())
        sum += history.*(family.*counter);
    return sum;
}

// Reads one counter instead of the sum, and does so for the family that the exercise type belongs
// to.
int valueOf(const QuestionHistory& history, Counter counter, GameType type)
{
    // The result is null for a type without a family, so it has to be tested before the counter is
    // read.
    const ExerciseFamily* family = ExerciseFamily::of(type);
    return family ? history.*(family->*counter) : 0;
}

} // namespace

const orm::Table<QuestionHistory>& QuestionHistory::table()
{
    // The word's id is the primary key, so a word has one history row. The points, errors and
    // hints are all `int` members with similar names: a column paired with the wrong one still
    // compiles and would mix up the families, so check both halves of each line when editing.
    static const orm::Table<QuestionHistory> table(
        "QuestionHistorys", {
                                {"QuestionId", &QuestionHistory::QuestionId, orm::Key::Primary},
                                {"QuestionLesson", &QuestionHistory::QuestionLesson},
                                {"QuestionCourse", &QuestionHistory::QuestionCourse},
                                {"QuestionAnswers", &QuestionHistory::QuestionAnswers},
                                {"firstLessonAnswerTime", &QuestionHistory::firstLessonAnswerTime},
                                {"QuestionPointsVar", &QuestionHistory::QuestionPointsVar},
                                {"QuestionErrorsVar", &QuestionHistory::QuestionErrorsVar},
                                {"QuestionHintsVar", &QuestionHistory::QuestionHintsVar},
                                {"QuestionPointsSort", &QuestionHistory::QuestionPointsSort},
                                {"QuestionErrorsSort", &QuestionHistory::QuestionErrorsSort},
                                {"QuestionHintsSort", &QuestionHistory::QuestionHintsSort},
                                {"QuestionPointsSound", &QuestionHistory::QuestionPointsSound},
                                {"QuestionErrorsSound", &QuestionHistory::QuestionErrorsSound},
                                {"QuestionHintsSound", &QuestionHistory::QuestionHintsSound},
                                {"QuestionPointsKeyb", &QuestionHistory::QuestionPointsKeyb},
                                {"QuestionErrorsKeyb", &QuestionHistory::QuestionErrorsKeyb},
                                {"QuestionHintsKeyb", &QuestionHistory::QuestionHintsKeyb},
                                {"QuestionPointsFullKeyb", &QuestionHistory::QuestionPointsFullKeyb},
                                {"QuestionErrorsFullKeyb", &QuestionHistory::QuestionErrorsFullKeyb},
                                {"QuestionHintsFullKeyb", &QuestionHistory::QuestionHintsFullKeyb},
                                {"learnTime", &QuestionHistory::learnTime},
                                {"learned", &QuestionHistory::learned},
                                {"QuestionAnsweredVar", &QuestionHistory::QuestionAnsweredVar},
                                {"QuestionAnsweredSort", &QuestionHistory::QuestionAnsweredSort},
                                {"QuestionAnsweredSound", &QuestionHistory::QuestionAnsweredSound},
                                {"QuestionAnsweredKeyb", &QuestionHistory::QuestionAnsweredKeyb},
                                {"QuestionAnsweredFullKeyb", &QuestionHistory::QuestionAnsweredFullKeyb},
                                {"learnViewed", &QuestionHistory::learnViewed},
                                {"wordSkiped", &QuestionHistory::wordSkiped},
                                {"repeated", &QuestionHistory::repeated},
                                {"attachedToExamNumber", &QuestionHistory::attachedToExamNumber},
                                {"examenated", &QuestionHistory::examenated},
                                {"examenated2", &QuestionHistory::examenated2},
                                {"examenated3", &QuestionHistory::examenated3},
                                {"liked", &QuestionHistory::liked},
                            });
    return table;
}

// Sets what identifies the word and leaves the rest to the member initialisers: counters at 0 and
// flags false. A new member therefore needs a default that fits a word not yet played. The record
// is just returned; storing it is up to the caller.
QuestionHistory QuestionHistory::fresh(const QString& questionId, int lesson, int course)
{
    QuestionHistory history;
    history.QuestionId = questionId;
    history.QuestionLesson = lesson;
    history.QuestionCourse = course;
    return history;
}

// The total over the families; `errorsFor` gives the share of one of them.
int QuestionHistory::errors() const
{
    return sumOf(*this, &ExerciseFamily::errors);
}

int QuestionHistory::hints() const
{
    return sumOf(*this, &ExerciseFamily::hints);
}

// Adds the points as they are, with no weight for the family and nothing taken off for errors or
// hints.
int QuestionHistory::points() const
{
    return sumOf(*this, &ExerciseFamily::points);
}

int QuestionHistory::errorsFor(GameType type) const
{
    return valueOf(*this, &ExerciseFamily::errors, type);
}

int QuestionHistory::hintsFor(GameType type) const
{
    return valueOf(*this, &ExerciseFamily::hints, type);
}

int QuestionHistory::pointsFor(GameType type) const
{
    return valueOf(*this, &ExerciseFamily::points, type);
}

// Reads the stored flags and not the points, so a family can have points and still count as not
// answered.
bool QuestionHistory::answered(GameType type) const
{
    // The learning card has a flag of its own outside the family flags, so it is handled before
    // the lookup.
    if (type == GameType::GameTypeLearn)
        return learnViewed;
    const ExerciseFamily* family = ExerciseFamily::of(type);
    // The null test comes first and stops the evaluation, so a type without a family answers false
    // and is not dereferenced.
    return family && this->*(family->answered);
}
