#pragma once

#include "storage/orm/TableFwd.h"

#include <QString>

/// One English word with its translations and example sentences: a course word of the content database, or a word of
/// the learner's own lists. Languages are named by their two-letter codes.
struct Question {
    int id = 0;
    /// The word's key everywhere in the app. The ids of list words contain "_special".
    QString questionId;
    /// The lesson or personal list that the word belongs to.
    int level_number = 0;
    /// The course; 0 when unset.
    int chapter = 0;
    QString transcription;
    QString part_of_speach;
    QString category;
    QString question_en;
    /// In every sentence, braces mark the word itself.
    QString sentence_en;
    QString question_ru;
    QString question_es;
    QString question_pt;
    QString question_de;
    QString question_fr;
    QString sentence_ru;
    QString sentence_es;
    QString sentence_pt;
    QString sentence_de;
    QString sentence_fr;

    /// The word in that language; empty for an unknown code.
    QString questionLang(const QString& lang) const;
    /// The word in the learner's own language.
    QString questionNativ() const;
    void setText(const QString& dir, const QString& text);

    /// The example sentence in English, Russian, Spanish or Portuguese: plain, with the word replaced by dots (`hide`),
    /// or with the word in colour (`heightLight`).
    QString sentenceLang(const QString& lang, bool hide = false, bool heightLight = false) const;

    /// The English word without its leading particle.
    QString questionWhithoutPrefix() const;
    /// The trimmed word in that language, and for English also without its leading particle.
    QString questionLangWhisoutPrefix(const QString& lang) const;
    /// Drops a leading "to ", "at " and "a ", in this order, and trims what is left.
    static QString withoutParticle(QStringView english);

    bool firstLevelInCourse() const;

    bool operator==(const Question&) const = default;
    static const orm::Table<Question>& table();
};
