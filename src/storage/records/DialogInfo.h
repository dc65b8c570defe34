#pragma once

#include "storage/orm/TableFwd.h"

#include <QString>

#include <vector>

/// One line of one dialog. The partner speaks at even steps and the learner at odd ones.
struct DialogInfo {
    /// The dialog's place in the list.
    int number = 0;
    QString id;
    int step = 0;
    QString avatar;
    /// The avatar's background as hex digits without "#".
    QString color;
    /// "user" on the learner's lines; otherwise "str_" + role is the key of the partner's title.
    QString role;
    /// On the learner's lines, braces mark the key word.
    QString di_en;
    QString di_ru;
    QString di_es;
    /// A wrong reply in place of a learner's line, in each language.
    QString var_ru;
    QString var_es;
    QString var_en;

    /// The line without braces in "en", "ru" or "es"; empty for any other language.
    QString getText(const QString& lang) const;
    QString getVar(const QString& lang) const;
    /// The marked key word; empty when the line has no well-formed mark.
    QString getEnWordFromText() const;
    /// The English line with a gap in place of the key word; the plain line when it has no well-formed mark.
    QString getEnTextWithSpace() const;
    /// The line cut at every single blank.
    std::vector<QString> getWordsOfText(const QString& lang) const;

    bool operator==(const DialogInfo&) const = default;
    static const orm::Table<DialogInfo>& table();
};
