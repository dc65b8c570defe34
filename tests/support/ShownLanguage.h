#pragma once

#include "engine/ui/Controls.h"
#include "storage/DatabaseFiles.h"
#include "support/AppDriver.h"

#include <QSet>

#include <SQLiteCpp/Database.h>

/// The shown labels that read as an interface text of `language` which reads otherwise in `other`, each as
/// "name: text". Letter case is not compared, since titles are shown in capitals.
inline QStringList shownTextsOnlyIn(AppDriver& app, const QString& language, const QString& other)
{
    const SQLite::Database strings(DatabaseFiles::path(DatabaseFiles::StringsFile, PathType::Root).toStdString());
    const std::string own = "loc_" + language.toStdString();
    SQLite::Statement query(strings, "SELECT " + own + " FROM LocalaizedStringTable WHERE " + own + " <> loc_" +
                                         other.toStdString() + " AND " + own + " <> ''");
    QSet<QString> texts;
    while (query.executeStep())
        texts.insert(QString::fromStdString(query.getColumn(0).getString()).toLower());

    QStringList found;
    for (const Node& node : app.simulator().shownNodes()) {
        const QString text = Label(node).plainText();
        if (!text.isEmpty() && texts.contains(text.toLower()))
            found << node.name() + ": " + text;
    }
    return found;
}
