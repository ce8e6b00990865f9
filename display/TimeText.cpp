#include "display/TimeText.h"

#include "display/TimeTextAccessible.h"

#include <QAccessible>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

TimeText::TimeText(QWidget* parent) : QLabel(parent)
{
    // Always plain text: a time that looked like markup would otherwise
    // switch the label to its rich-text document.
    setTextFormat(Qt::PlainText);
    TimeTextAccessible::install();
}

TimeText::~TimeText() = default;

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
    if (!isVisible()) {
        // Laid out when it is next painted: the compact window and the
        // panel keep their time box hidden, and it need not load its font.
        takeText(text);
        m_placedValid = false;
        return;
    }
    Placed to = place(text);
    const QRect dirty = changedBetween(placedNow(), to);
    // The label would repaint its whole box for a new text; only the
    // changed part differs, so that is all that is drawn and sent to the
    // screen, at once: the tick is the one thing that runs this second, and
    // a request queued for later would only add a pass of the event loop.
    const bool blocked = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    takeText(text);
    setAttribute(Qt::WA_UpdatesDisabled, blocked);
    m_placedSetting = settingFor(text);
    m_placed = std::move(to);
    m_placedValid = true;
    followBackground();
    if (!dirty.isEmpty())
        repaint(dirty);
}

void TimeText::takeText(const QString& text)
{
    asLabelWithoutFocus([&] { setText(text); });
}

template <class F> void TimeText::asLabelWithoutFocus(F&& f)
{
    // A label that takes the focus keeps its text in a document of its own,
    // which it lays out at once in its font (also when polished, hidden or
    // not); this one draws its text itself and needs none, so the label
    // handles its text as one that takes no focus.
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    f();
    setFocusPolicy(policy);
}

bool TimeText::event(QEvent* event)
{
    if (event->type() != QEvent::Polish)
        return QLabel::event(event);
    bool handled = false;
    asLabelWithoutFocus([&] { handled = QLabel::event(event); });
    return handled;
}

void TimeText::focusInEvent(QFocusEvent* event)
{
    // Not the label's, which would make the document: the focus line is the
    // style sheet's, drawn with the frame.
    QWidget::focusInEvent(event);
}

QRect TimeText::changedRect(const QString& from, const QString& to)
{
    if (from == to)
        return {};
    return changedBetween(place(from), place(to));
}

void TimeText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_glyphs.reset();
    m_placedValid = false;
    followBackground();
    QLabel::changeEvent(event);
}

void TimeText::showEvent(QShowEvent* event)
{
    followBackground();
    QLabel::showEvent(event);
}

TimeText::Setting TimeText::settingFor(const QString& text) const
{
    return {text,     contentsRect(), alignment(), indent(),
            margin(), wordWrap(),     isEnabled(), layoutDirection()};
}

const TimeText::Placed& TimeText::placedNow()
{
    Setting now = settingFor(text());
    if (!m_placedValid || !(now == m_placedSetting)) {
        m_placed = place(text());
        m_placedSetting = std::move(now);
        m_placedValid = true;
    }
    return m_placed;
}

void TimeText::followBackground()
{
    const bool plain = backgroundIsPlain();
    if (plain != testAttribute(Qt::WA_OpaquePaintEvent))
        setAttribute(Qt::WA_OpaquePaintEvent, plain);
}

bool TimeText::backgroundIsPlain() const
{
    if (isWindow() || autoFillBackground())
        return false;
    // Nothing painted between this label and the window: no widget below it
    // that it covers, no parent that fills or styles its background.
    QRect area = geometry();
    const QWidget* child = this;
    const QWidget* parent = parentWidget();
    for (; parent; child = parent, parent = parent->parentWidget()) {
        for (const QObject* o : parent->children()) {
            if (o == child)
                break;
            const auto* below = qobject_cast<const QWidget*>(o);
            if (below && !below->isWindow() && below->isVisible() &&
                below->geometry().intersects(area))
                return false;
        }
        if (parent->isWindow())
            break;
        if (parent->autoFillBackground() || parent->testAttribute(Qt::WA_StyledBackground))
            return false;
        area.translate(parent->pos());
    }
    if (!parent || parent->testAttribute(Qt::WA_StyledBackground) ||
        parent->testAttribute(Qt::WA_TranslucentBackground) ||
        parent->testAttribute(Qt::WA_NoSystemBackground) ||
        (parent->autoFillBackground() && parent->backgroundRole() != QPalette::Window))
        return false;
    const QBrush background = parent->palette().brush(QPalette::Window);
    return background.style() == Qt::SolidPattern && background.isOpaque();
}

TimeText::Placed TimeText::place(const QString& text)
{
    Placed placed;
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) &
                                     Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    // A label disabled may be drawn etched or dithered by its style.
    if (horizontal != Qt::AlignLeft || wordWrap() || textFormat() == Qt::RichText ||
        layoutDirection() != Qt::LeftToRight || !isEnabled())
        return placed;
    if (!m_glyphs)
        m_glyphs = std::make_unique<FontGlyphs>(QFont(font(), this));
    if (!m_glyphs->layOut(text, placed.line))
        return placed;
    placed.plain = true;
    // As a painter places one line of text in a box: the line's height
    // centred (or at the top or bottom), the baseline its ascent below.
    const QRect box = textRect();
    const qreal height = m_glyphs->lineHeight();
    qreal y = 0;
    if (alignment() & Qt::AlignBottom)
        y = box.height() - height;
    else if (alignment() & Qt::AlignVCenter)
        y = (box.height() - height) / 2;
    const QRectF bounds(box.x(), box.y() + y, placed.line.width, height);
    placed.clipped = !QRectF(box).contains(bounds);
    const QPointF origin(box.x(), box.y() + y + m_glyphs->ascent());
    for (QPointF& p : placed.line.positions)
        p += origin;
    return placed;
}

QRectF TimeText::inkAt(const Placed& placed, qsizetype i)
{
    // A glyph drawn at a fraction of a pixel reaches a pixel past its ink on
    // either side; above and below, some faces reach further, so the whole
    // height counts (as all glyphs of the line share it, nothing is lost).
    const QRectF ink = m_glyphs->ink(placed.line.glyphs.at(i));
    const qreal x = placed.line.positions.at(i).x();
    return QRectF(x + ink.left() - 1, 0, ink.width() + 2, height());
}

QRect TimeText::changedBetween(const Placed& from, const Placed& to)
{
    if (!from.plain || !to.plain || from.clipped != to.clipped)
        return rect();
    const FontGlyphs::Line& a = from.line;
    const FontGlyphs::Line& b = to.line;
    QRectF dirty;
    for (qsizetype i = 0; i < std::max(a.glyphs.size(), b.glyphs.size()); ++i) {
        const bool inA = i < a.glyphs.size();
        const bool inB = i < b.glyphs.size();
        if (inA && inB && a.glyphs.at(i) == b.glyphs.at(i) &&
            a.positions.at(i) == b.positions.at(i))
            continue;
        if (inA)
            dirty |= inkAt(from, i);
        if (inB)
            dirty |= inkAt(to, i);
    }
    return dirty.toAlignedRect() & rect();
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

void TimeText::paintEvent(QPaintEvent* event)
{
    // Drawn here, not by the label, because a label that takes the focus (as
    // the time does, for Tab and screen readers) keeps a text document and
    // would rebuild, lay out and shape it for every new time. The palette is
    // the widget's: a style sheet's colours for a state (":focus { color:
    // ... }") would not reach the text; the window's sheet draws only the
    // focus line, which comes with the frame.
    QPainter painter(this);
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        // What the window would have painted below, and then this label's
        // own styled background (a style sheet's), as the window system
        // paints it for a label that is not opaque.
        painter.fillRect(event->rect(), window()->palette().brush(QPalette::Window));
        if (testAttribute(Qt::WA_StyledBackground)) {
            QStyleOption option;
            option.initFrom(this);
            style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
        }
    }
    drawFrame(&painter);
    const Placed& placed = placedNow();
    if (!placed.plain) {
        drawAsLabel(painter);
        return;
    }
    // Only the glyphs whose ink meets what is being painted; the style draws
    // an enabled label's text in its foreground colour, so that is the pen.
    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (qsizetype i = 0; i < placed.line.glyphs.size(); ++i)
        if (inkAt(placed, i).intersects(event->rect())) {
            glyphs << placed.line.glyphs.at(i);
            positions << placed.line.positions.at(i);
        }
    if (glyphs.isEmpty())
        return;
    if (placed.clipped)
        painter.setClipRect(textRect(), Qt::IntersectClip);
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    QGlyphRun run;
    run.setRawFont(m_glyphs->rawFont());
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(), run);
}

void TimeText::drawAsLabel(QPainter& painter)
{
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
