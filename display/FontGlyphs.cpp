#include "display/FontGlyphs.h"

#include <QGlyphRun>
#include <QTextLayout>

FontGlyphs::FontGlyphs(const QFont& font) : m_font(font), m_raw(QRawFont::fromFont(font)) {}

bool FontGlyphs::shape(const QString& text, QList<quint32>& glyphs, QList<qreal>& xs)
{
    QTextLayout layout(text, m_font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return false;
    if (m_lineHeight == 0) {
        // As a painted line places the baseline: unrounded, leading left out.
        m_ascent = line.ascent();
        m_lineHeight = line.ascent() + line.descent();
    }
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().rawFont() != m_raw)
        return false;
    glyphs = runs.first().glyphIndexes();
    xs.clear();
    for (const QPointF& p : runs.first().positions())
        xs << p.x();
    if (text.size() == 1 && glyphs.size() == 1)
        xs << line.horizontalAdvance();
    return true;
}

FontGlyphs::Glyph FontGlyphs::glyph(char16_t c)
{
    const auto found = m_glyphs.constFind(c);
    if (found != m_glyphs.cend())
        return *found;
    Glyph g;
    const QChar ch(c);
    // Left-to-right letters, digits, separators and spaces; anything that
    // takes part in bidirectional or combining rules is shaped as a whole.
    const QChar::Direction direction = ch.direction();
    const bool simpleDirection = direction == QChar::DirL || direction == QChar::DirEN ||
                                 direction == QChar::DirES || direction == QChar::DirET ||
                                 direction == QChar::DirCS || direction == QChar::DirWS ||
                                 direction == QChar::DirON;
    if (simpleDirection && !ch.isSurrogate() && !ch.isMark() &&
        ch.category() != QChar::Other_Control && ch.category() != QChar::Other_Format &&
        c != u'\t') {
        QList<quint32> glyphs;
        QList<qreal> xs;
        if (shape(QString(ch), glyphs, xs) && glyphs.size() == 1 && glyphs.first() != 0 &&
            xs.size() == 2 && xs.first() == 0) {
            g.index = glyphs.first();
            g.advance = xs.at(1);
            g.plain = true;
        }
    }
    m_glyphs.insert(c, g);
    return g;
}

bool FontGlyphs::pairStaysApart(char16_t first, char16_t second)
{
    const quint32 key = (quint32(first) << 16) | second;
    const auto found = m_pairs.constFind(key);
    if (found != m_pairs.cend())
        return *found;
    const Glyph a = glyph(first);
    const Glyph b = glyph(second);
    QList<quint32> glyphs;
    QList<qreal> xs;
    const bool apart = shape(QString(QChar(first)) + QChar(second), glyphs, xs) &&
                       glyphs == QList<quint32>{a.index, b.index} && xs.size() == 2 &&
                       xs.at(0) == 0 && xs.at(1) == a.advance;
    m_pairs.insert(key, apart);
    return apart;
}

bool FontGlyphs::layOut(QStringView text, Line& line)
{
    line = {};
    line.glyphs.reserve(text.size());
    line.positions.reserve(text.size());
    qreal x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const Glyph g = glyph(c);
        if (!g.plain || (i > 0 && !pairStaysApart(text.at(i - 1).unicode(), c)))
            return false;
        line.glyphs << g.index;
        line.positions << QPointF(x, 0);
        x += g.advance;
    }
    line.width = x;
    return true;
}

QRectF FontGlyphs::ink(quint32 glyph) const
{
    const auto found = m_inks.constFind(glyph);
    if (found != m_inks.cend())
        return *found;
    return *m_inks.insert(glyph, m_raw.boundingRect(glyph));
}
