/*
 * Maps dialog lines to `DialogsTable` and derives the texts the exercises need from them. Language
 * selection goes through one helper, while the key word and the gap both depend on the braces that
 * `MarkedSpan` finds in the English line. The stored fields are never changed: every method works
 * on a copy.
 */
#include "storage/records/DialogInfo.h"

#include "storage/orm/Table.h"
#include "storage/records/MarkedSpan.h"

#include <QStringList>

namespace {

// The comparison is case-sensitive, so "EN" gives an empty text. Callers must pass the texts in
// the order English, Russian, Spanish.
QString inLanguage(const QString& lang, const QString& english, const QString& russian, const QString& spanish)
{
    if (lang == u"en")
        return english;
    if (lang == u"ru")
        return russian;
    return lang == u"es" ? spanish : QString();
}

} // namespace

const orm::Table<DialogInfo>& DialogInfo::table()
{
    // No column is a key, because the lines of one dialog share its `number` and `id` and differ
    // by `step`.
    static const orm::Table<DialogInfo> table("DialogsTable", {
                                                                  {"number", &DialogInfo::number},
                                                                  {"id", &DialogInfo::id, orm::MaxLength{128}},
                                                                  {"step", &DialogInfo::step},
                                                                  {"avatar", &DialogInfo::avatar, orm::MaxLength{64}},
                                                                  {"color", &DialogInfo::color, orm::MaxLength{64}},
                                                                  {"role", &DialogInfo::role, orm::MaxLength{64}},
                                                                  {"di_en", &DialogInfo::di_en, orm::MaxLength{256}},
                                                                  {"di_ru", &DialogInfo::di_ru, orm::MaxLength{256}},
                                                                  {"di_es", &DialogInfo::di_es, orm::MaxLength{256}},
                                                                  {"var_ru", &DialogInfo::var_ru, orm::MaxLength{256}},
                                                                  {"var_es", &DialogInfo::var_es, orm::MaxLength{256}},
                                                                  {"var_en", &DialogInfo::var_en, orm::MaxLength{256}},
                                                              });
    return table;
}

QString DialogInfo::getText(const QString& lang) const
{
    return inLanguage(lang, di_en, di_ru, di_es).remove(u'{').remove(u'}');
}

QString DialogInfo::getVar(const QString& lang) const
{
    return inLanguage(lang, var_en, var_ru, var_es);
}

QString DialogInfo::getEnWordFromText() const
{
    const std::optional<MarkedSpan> mark = MarkedSpan::find(di_en);
    return mark ? di_en.sliced(mark->start + 1, mark->length - 2).trimmed() : QString();
}

QString DialogInfo::getEnTextWithSpace() const
{
    const std::optional<MarkedSpan> mark = MarkedSpan::find(di_en);
    return mark ? QString(di_en).replace(mark->start, mark->length, "______") : getText("en");
}

std::vector<QString> DialogInfo::getWordsOfText(const QString& lang) const
{
    // Empty parts are kept, so two blanks in a row yield an empty word between them, and an empty
    // line yields one empty word.
    const QStringList words = getText(lang).split(u' ');
    return {words.begin(), words.end()};
}
