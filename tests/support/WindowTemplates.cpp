/*
 * Finds window templates by reading the QML files as text and matching the type of their root
 * element, without loading them.
 */
#include "support/WindowTemplates.h"

#include "engine/scene/Application.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

namespace {

std::map<QString, QString> templatesWithRoot(const QString& roots)
{
    // The name must start a line, so nested, indented elements do not count: "Page {" matches, but
    // "    Page {" and "QuizPage {" do not match for Page.
    const QRegularExpression windowRoot(QString(R"(^(%1)\s*\{)").arg(roots), QRegularExpression::MultilineOption);
    const QDir resources(Application::resourcesFolder());
    std::map<QString, QString> byName;
    for (QDirIterator file(resources.filePath("Prefabs"), {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();) {
        const QString path = file.next();
        QFile text(path);
        // Files that cannot be read are passed over, and of two with the same base name the first
        // found stays.
        if (text.open(QIODevice::ReadOnly) && windowRoot.match(QString::fromUtf8(text.readAll())).hasMatch())
            byName.emplace(QFileInfo(path).completeBaseName(), resources.relativeFilePath(path));
    }
    return byName;
}

} // namespace

std::map<QString, QString> windowTemplates()
{
    return templatesWithRoot("Page|Sheet|TopSheet|QuizPage|LetterQuizPage|Blocker");
}

std::map<QString, QString> fullWindowTemplates()
{
    return templatesWithRoot("Page|QuizPage|LetterQuizPage");
}
