#include "display/TimeText.h"

#include <QFontMetricsF>
#include <QStyle>

#include <algorithm>

TimeText::TimeText(QWidget* parent) : QLabel(parent) {}

void TimeText::showTime(const QString& text)
{
    if (text == this->text())
        return;
    const QRect dirty = changedRect(this->text(), text);
    // The label would repaint its whole box for a new text; only the
    // changed part differs, so that is all that is drawn and sent to the
    // screen.
    const bool blocked = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, blocked);
    if (!dirty.isEmpty())
        update(dirty);
}

QRect TimeText::changedRect(const QString& from, const QString& to) const
{
    if (from == to)
        return {};
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) &
                                     Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    if (horizontal != Qt::AlignLeft || wordWrap() || textFormat() == Qt::RichText ||
        layoutDirection() != Qt::LeftToRight)
        return rect();

    qsizetype same = 0;
    while (same < from.size() && same < to.size() && from.at(same) == to.at(same))
        ++same;
    // The character before the first change may be kerned against it.
    const qsizetype kept = std::max<qsizetype>(0, same - 1);
    const QFontMetricsF metrics(font());
    // Glyphs may reach past their advance (bold, italic faces): as far as the
    // furthest of the characters drawn again, plus a pixel of smoothing.
    qreal reach = 1;
    for (const QString* text : {&from, &to})
        for (qsizetype i = kept; i < text->size(); ++i)
            reach = std::max({reach, 1 - metrics.leftBearing(text->at(i)),
                              1 - metrics.rightBearing(text->at(i))});
    // A framed label indents its text by half an x.
    qreal x = contentsRect().left() + margin() + std::max(indent(), 0);
    if (indent() < 0 && frameWidth() > 0)
        x += metrics.horizontalAdvance(QLatin1Char('x')) / 2;
    const qreal left = x + metrics.horizontalAdvance(to.left(kept)) - reach;
    const qreal right =
        x + std::max(metrics.horizontalAdvance(from), metrics.horizontalAdvance(to)) + reach;
    return QRectF(left, 0, right - left, height()).toAlignedRect() & rect();
}
