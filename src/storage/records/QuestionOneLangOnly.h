#pragma once

#include "storage/orm/TableFwd.h"

#include <QString>

/// A word's id with its text in one language: all that the search index needs of it.
struct QuestionOneLangOnly {
    virtual ~QuestionOneLangOnly() = default;

    /// The text to index.
    virtual QString question() const = 0;
    virtual bool isEn() const = 0;

    QString questionId;
    QString question_txt;
};

/// The English word, indexed without its leading particle.
struct QuestionEnOnly final : QuestionOneLangOnly {
    QString question() const override;
    bool isEn() const override { return true; }

    static const orm::Table<QuestionEnOnly>& table();
};

/// The word in one translation language.
struct QuestionNativeOnly final : QuestionOneLangOnly {
    QString question() const override { return question_txt; }
    bool isEn() const override { return false; }

    static const orm::Table<QuestionNativeOnly>& table();
};
