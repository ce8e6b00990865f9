#include "platform/WindowFonts.h"

#include <QStringList>

namespace WindowFonts {

namespace {
QFont windowsFace(bool bold)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(bold);
    return f;
}
} // namespace

void installSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("Nimbus Sans"),
                                           QStringLiteral("Liberation Sans"),
                                           QStringLiteral("Arial"), QStringLiteral("Helvetica")});
}

QFont sansSerif(int pixelSize, bool bold)
{
    QFont f = windowsFace(bold);
    f.setPixelSize(pixelSize);
    return f;
}

QFont byPoints(int pointSize, bool bold)
{
    QFont f = windowsFace(bold);
    f.setPointSize(pointSize);
    return f;
}

QFont dialogFont()
{
    return sansSerif(11);
}

} // namespace WindowFonts
