#include "display/TimeText.h"

#include "display/TimeTextAccessible.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

TimeText::TimeText(QWidget* parent) : QLabel(parent)
{
    // Always plain text: a time that looked like markup would otherwise
    // switch the label to its rich-text document.
    setTextFormat(Qt::PlainText);
    TimeTextAccessible::install();
}

void TimeText::setStateText(const QString& state)
{
    if (state == m_stateText)
        return;
    m_stateText = state;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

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
    const qreal x = textRect().left();
    const qreal left = x + metrics.horizontalAdvance(to.left(kept)) - reach;
    const qreal right =
        x + std::max(metrics.horizontalAdvance(from), metrics.horizontalAdvance(to)) + reach;
    return QRectF(left, 0, right - left, height()).toAlignedRect() & rect();
}

QRect TimeText::textRect() const
{
    const Qt::LayoutDirection direction =
        text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth() > 0)
        indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(direction, alignment());
        if (align & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (align & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (align & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (align & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

void TimeText::paintEvent(QPaintEvent*)
{
    // Drawn here the way a label draws plain text, because a label that
    // takes the focus (as the time does, for Tab and screen readers) keeps a
    // text document and would rebuild, lay out and shape it for every new
    // time. The palette is the widget's: a style sheet's colours for a state
    // (":focus { color: ... }") would not reach the text; the window's sheet
    // draws only the focus line, which comes with the frame.
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    const QString shown = text();
    const bool rightToLeft = shown.isRightToLeft();
    int flags =
        int(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment())) |
        Qt::TextExpandTabs;
    flags |= rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, textRect(), flags, option.palette, isEnabled(), shown,
                          foregroundRole());
}
