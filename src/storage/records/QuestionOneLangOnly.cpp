/*
 * Gives the search index two light views of the table that `Question` uses, one for the English
 * word and one for a translation. Both have the same two columns and differ in the record type.
 */
#include "storage/records/QuestionOneLangOnly.h"

#include "storage/orm/Table.h"
#include "storage/records/Question.h"

namespace {

// Each record type gets its own static table. The name is taken from `Question::table()`, so it
// cannot drift from the one used for full words.
template <class Record>
const orm::Table<Record>& oneLanguageTable()
{
    static const orm::Table<Record> table(Question::table().name(), {
                                                                        {"questionId", &Record::questionId},
                                                                        {"question_txt", &Record::question_txt},
                                                                    });
    return table;
}

} // namespace

QString QuestionEnOnly::question() const
{
    return Question::withoutParticle(question_txt);
}

const orm::Table<QuestionEnOnly>& QuestionEnOnly::table()
{
    return oneLanguageTable<QuestionEnOnly>();
}

const orm::Table<QuestionNativeOnly>& QuestionNativeOnly::table()
{
    return oneLanguageTable<QuestionNativeOnly>();
}
