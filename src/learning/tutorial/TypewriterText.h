#pragma once

#include <QString>

#include <vector>

/// A text with colour tags, cut up so that it can be revealed part by part.
class TypewriterText {
public:
    TypewriterText() = default;
    explicit TypewriterText(const QString& markup);

    /// Every tag and every other character is one part.
    int partCount() const { return int(animStrings.size()); }
    /// Markup for a label whose own colour is transparent: the parts up to number `last` are seen, and the rest only
    /// keeps its place.
    QString typedUpTo(int last) const;

private:
    enum class TextType { Character, OpeningTag, ClosingTag };

    struct AnimString {
        QString textPart;
        TextType textType;
    };

    void ParceTextAnim(const QString& markup);

    std::vector<AnimString> animStrings;
};
