#pragma once

#include "engine/items/MarkupParser.h"
#include "engine/items/PainterItem.h"

#include <QTextLayout>

#include <memory>

/// `TextItem`, which templates use as `Label`. Given a width it wraps and grows downward; given a height or
/// `maxLines` too it shrinks to fit, and ends in an ellipsis when even the smallest size is too large. It also shrinks
/// to keep a word whole where a smaller size can. A word longer than a line is broken across lines.
class LabelItem : public PainterItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER _text NOTIFY contentChanged)
    /// Whether tags in `text` are read.
    Q_PROPERTY(bool markup MEMBER _markup NOTIFY contentChanged)
    Q_PROPERTY(int size MEMBER _size NOTIFY fontChanged)
    /// The smallest size to shrink to; where 0, 60 % of `size`. Never below the style's smallest size, 22, unless
    /// `size` itself is.
    Q_PROPERTY(int minSize MEMBER _minSize NOTIFY fontChanged)
    Q_PROPERTY(int weight MEMBER _weight NOTIFY fontChanged)
    Q_PROPERTY(bool italic MEMBER _italic NOTIFY fontChanged)
    Q_PROPERTY(int maxLines MEMBER _maxLines NOTIFY fontChanged)
    Q_PROPERTY(double lineSpacing MEMBER _lineSpacing NOTIFY fontChanged)
    /// Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight.
    Q_PROPERTY(int align MEMBER _align NOTIFY fontChanged)
    /// Qt.AlignTop, Qt.AlignVCenter or Qt.AlignBottom.
    Q_PROPERTY(int valign MEMBER _valign NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)

public:
    LabelItem();

    void paint(QPainter& painter) override;
    double overhang() const override { return _size / 4.0; }

    const QString& plainText() const { return _styled.plain; }
    /// One rectangle for each line that these characters of the plain text touch.
    std::vector<QRectF> characterAreas(int start, int length);
    bool isElided();

Q_SIGNALS:
    void contentChanged();
    void fontChanged();

private:
    struct Arrangement {
        QTextLayout layout;
        QSizeF extent;
        bool splitsWord = false;
    };

    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void readText();
    void measure();
    void measureHeight();
    std::unique_ptr<Arrangement> arrange(const QString& plain, int size, double width) const;
    bool fits(const Arrangement& arrangement) const;
    int linesThatFit(const Arrangement& arrangement) const;
    const Arrangement& fitted();
    double topOffset();

    QString _text;
    StyledText _styled;
    QColor _color = Qt::black;
    std::unique_ptr<Arrangement> _fitted;
    QSizeF _naturalExtent;
    double _lineSpacing = 1.08;
    int _size = 28;
    int _minSize = 0;
    int _weight = QFont::Normal;
    int _maxLines = 0;
    int _align = Qt::AlignLeft;
    int _valign = Qt::AlignVCenter;
    bool _markup = false;
    bool _italic = false;
    bool _elided = false;
};
