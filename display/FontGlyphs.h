#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QStringView>

// The glyphs of one font, each character measured once: which glyph shows
// it, how far it moves the pen and where its ink lies. A line in which the
// font neither kerns nor joins any two neighbours is then laid out by adding
// advances, with none of the shaping a text layout does for every new text.
// Whether two neighbours stay apart is learnt once per pair, from the font's
// own shaping of the two.
class FontGlyphs final
{
public:
    explicit FontGlyphs(const QFont& font);

    struct Line
    {
        QList<quint32> glyphs;
        // Of each glyph, the pen's place on the baseline from the line's start.
        QList<QPointF> positions;
        // Where the pen stands after the last glyph.
        qreal width = 0;
    };

    // Lays the text out into line, or returns false when the text must be
    // shaped as a whole: a character this face lacks (another face stands in),
    // a mark, a right-to-left or control character, a pair the face kerns or
    // joins.
    bool layOut(QStringView text, Line& line);

    const QRawFont& rawFont() const { return m_raw; }
    // The glyph's ink, from the pen's place on the baseline.
    QRectF ink(quint32 glyph) const;
    // The line's ascent and height as a text layout of this font has them.
    qreal ascent() const { return m_ascent; }
    qreal lineHeight() const { return m_lineHeight; }

private:
    struct Glyph
    {
        quint32 index = 0;
        qreal advance = 0;
        bool plain = false;
    };

    Glyph glyph(char16_t c);
    bool pairStaysApart(char16_t first, char16_t second);
    // The font's own shaping of a short text: its glyphs and their x, or false
    // when it is not one run of this face.
    bool shape(const QString& text, QList<quint32>& glyphs, QList<qreal>& xs);

    QFont m_font;
    QRawFont m_raw;
    qreal m_ascent = 0;
    qreal m_lineHeight = 0;
    QHash<char16_t, Glyph> m_glyphs;
    QHash<quint32, bool> m_pairs;
    mutable QHash<quint32, QRectF> m_inks;
};
