/*
 * Builds a temporary content folder that the builder accepts, so that a test can break one thing
 * at a time. The constructor copies the real tables and writes the word lists itself; read and
 * write then take paths relative to the folder, and problems runs the builder's own reader over
 * whatever the files hold at that moment.
 */
#include "ContentFolder.h"

#include "content/builder/Sources.h"

#include <QDir>
#include <QFile>

#include <filesystem>

namespace {

const QStringList RealWords{
    "to go\tɡoʊ\tverb\ttravel\tидти\tir\tir\tLet's {go}.\t{Идём}.\t{Vamos}.\t{Vamos} lá.\n",
    "stairs\tstɛrz\tnoun\thome\tлестница\tescalera\tescada\tTake the {stairs}.\tИди по {лестнице}.\t"
    "Usa la {escalera}.\tUse a {escada}.\n",
    "operating\tˈɑpəˌreɪtɪŋ\tadjective\twork\tрабочий\toperativo\toperacional\tIt is {operating}.\tОн {работает}.\t"
    "Está {operativo}.\tEstá {operacional}.\n"};

/// Row `index` of the whole list: "wordaaa", "wordaab" and so on.
QString madeUpWord(int index)
{
    constexpr int Letters = 26;
    QString word = "word";
    // The index is written as three base-26 digits. Index 500 gives 500 / 676 = 0, 500 / 26 = 19
    // and 500 % 26 = 6, so "wordatg", the first row of the second course. Words repeat only from
    // index 17576 on.
    for (const int place : {Letters * Letters, Letters, 1})
        word += QChar('a' + index / place % Letters);
    const QStringList& categories = content::Words::Categories;
    return QString(
               "%1\twɝd\tnoun\t%2\tслово %3\tpalabra %3\tpalavra %3\tA {%1}.\tЭто {слово}.\tUna {palabra}.\tUma {palavra}.\n")
        .arg(word, categories[index % categories.size()], QString::number(index));
}

} // namespace

const QString ContentFolder::WordHeader =
    "word\tipa\tpart\tcategory\tru\tes\tpt\tsentence_en\tsentence_ru\tsentence_es\tsentence_pt\n";

ContentFolder::ContentFolder()
{
    const std::filesystem::path from = TARVELO_CONTENT_DIR;
    const std::filesystem::path to = path().toStdString();
    // The copy below does not create parent folders, so "strings" must exist before it.
    QDir(path()).mkdir("strings");
    QDir(path()).mkdir("words");
    for (const auto* name :
         {"dialogs", "dialogs.tsv", "map.tsv", "reminders.tsv", "strings/content.tsv", "strings/reminders.tsv"})
        std::filesystem::copy(from / name, to / name);

    // Runs on through all courses, so no made-up word or translation comes twice.
    int index = 0;
    for (int course = 1; course <= content::CourseCount; ++course) {
        QString text = WordHeader;
        for (; index < course * content::WordsPerCourse; ++index)
            text += index < RealWords.size() ? RealWords[index] : madeUpWord(index);
        write(QString("words/course%1.tsv").arg(course), text);
    }
}

QString ContentFolder::read(const QString& file) const
{
    QFile source(_folder.filePath(file));
    return source.open(QIODevice::ReadOnly) ? QString::fromUtf8(source.readAll()) : QString();
}

void ContentFolder::write(const QString& file, const QString& text)
{
    QFile target(_folder.filePath(file));
    if (!target.open(QIODevice::WriteOnly) || target.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + file.toStdString());
}

QStringList ContentFolder::problems() const
{
    content::Problems problems;
    content::readSources(path(), problems);
    return problems.messages();
}
