/*
 * Cuts markup once, on construction, into tags and single characters, from which any stage of the
 * reveal is then rebuilt without parsing again.
 */
#include "learning/tutorial/TypewriterText.h"

TypewriterText::TypewriterText(const QString& markup)
{
    ParceTextAnim(markup);
}

void TypewriterText::ParceTextAnim(const QString& markup)
{
    for (qsizetype i = 0; i < markup.size(); ++i) {
        if (markup[i] != '<') {
            animStrings.push_back({markup[i], TextType::Character});
        } else if (const qsizetype end = markup.indexOf('>', i); end >= 0) {
            const QString tag = markup.sliced(i, end - i + 1);
            animStrings.push_back({tag, tag.contains('/') ? TextType::ClosingTag : TextType::OpeningTag});
            i = end;
        }
    }
}

QString TypewriterText::typedUpTo(int last) const
{
    QString typed = "<color=#000000FF>";
    QString rest;
    // Counts the transparent colour as open from the start. With "a<color=red>b</color>" and last
    // = 1, two tags are open, so two closing tags come before the hidden "b".
    int openTags = 1;
    for (int i = 0; i < partCount(); ++i) {
        const auto& [text, type] = animStrings[i];
        if (i <= last) {
            typed += text;
            openTags += int(type == TextType::OpeningTag) - int(type == TextType::ClosingTag);
        } else if (type == TextType::Character) {
            rest += text;
        }
    }
    return typed + QString("</color>").repeated(openTags) + rest;
}
