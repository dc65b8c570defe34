#pragma once

#include <QColor>
#include <QString>

#include <vector>

/// A text with its tags taken out and turned into runs of one style each.
struct StyledText {
    struct Run {
        int start = 0;
        int length = 0;
        bool bold = false;
        bool italic = false;
        /// Invalid and 0 mean the label's own.
        QColor color;
        int size = 0;
    };

    QString plain;
    std::vector<Run> runs;
};

/// Reads <b>, <i>, <color=#RRGGBB[AA]> and <size=N>. Anything else is text.
StyledText parseMarkup(const QString& markup);
