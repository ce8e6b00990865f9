// Draws every picture of the clock face, the window icons and the toolbar
// pictures, and writes them as PNG files (plain and double resolution) under
// <target>/images, plus the resource list <target>/images.qrc.
//
// Usage: polyhora_imagegen <display source folder>

#include "display/DisplayIcons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtMath>

#include <array>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QColor Lcd(165, 173, 156);
const QColor Ink(49, 49, 49);
const QColor FaintInk(98, 103, 92);
const QColor Frame(74, 74, 74);
const QColor LogoYellow(244, 204, 48);

using Painter = std::function<void(QPainter&)>;

// Draws at the given whole scale so that the double-resolution pictures are
// as sharp as the plain ones.
QImage render(QSize size, int scale, bool opaque, const Painter& paint)
{
    QImage img(size * scale, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.fill(opaque ? Lcd : QColor(Qt::transparent));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    paint(p);
    p.end();
    return img;
}

// Text outline fitted into a box: the height fills the box, the width is
// squeezed only when the letters would not fit, and the line is centred.
void fittedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                const QColor& colour)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    const qreal sy = box.height() / b.height();
    const qreal sx = std::min(sy, box.width() / b.width());
    QTransform t;
    t.translate(box.center().x() - b.width() * sx / 2, box.top());
    t.scale(sx, sy);
    t.translate(-b.left(), -b.top());
    p.fillPath(t.map(path), colour);
}

QFont letterFont(bool bold, bool italic = false)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(48);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Seven-segment figures. Segment order: a (top), b (top right), c (bottom
// right), d (bottom), e (bottom left), f (top left), g (middle).
constexpr std::array<const char*, 10> DigitSegments = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};

struct DigitStyle
{
    QRectF ink;      // where the figure may lie, slant included
    qreal slant;     // how far the top is shifted right of the bottom
    qreal thickness; // segment width
    qreal gap;       // space between neighbouring segments
};

QPolygonF horizontalSegment(qreal x1, qreal x2, qreal y, qreal h)
{
    return QPolygonF(
        {{x1, y}, {x1 + h, y - h}, {x2 - h, y - h}, {x2, y}, {x2 - h, y + h}, {x1 + h, y + h}});
}

QPolygonF verticalSegment(qreal x, qreal y1, qreal y2, qreal h)
{
    return QPolygonF(
        {{x, y1}, {x + h, y1 + h}, {x + h, y2 - h}, {x, y2}, {x - h, y2 - h}, {x - h, y1 + h}});
}

void paintDigit(QPainter& p, int digit, const DigitStyle& s)
{
    const qreal t = s.thickness;
    const qreal h = t / 2;
    const qreal g = s.gap;
    const qreal left = s.ink.left();
    const qreal right = s.ink.right() - s.slant;
    const qreal top = s.ink.top();
    const qreal bottom = s.ink.bottom();
    const qreal mid = (top + bottom) / 2;
    const qreal lx = left + h;
    const qreal rx = right - h;

    // Shear about the bottom edge so the figure leans to the right.
    const qreal k = s.slant / (bottom - top);
    p.save();
    p.setTransform(QTransform(1, 0, -k, 1, k * bottom, 0), true);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (const char* c = DigitSegments[static_cast<size_t>(digit)]; *c; ++c) {
        switch (*c) {
        case 'a':
            p.drawPolygon(horizontalSegment(lx + g, rx - g, top + h, h));
            break;
        case 'b':
            p.drawPolygon(verticalSegment(rx, top + h + g, mid - g, h));
            break;
        case 'c':
            p.drawPolygon(verticalSegment(rx, mid + g, bottom - h - g, h));
            break;
        case 'd':
            p.drawPolygon(horizontalSegment(lx + g, rx - g, bottom - h, h));
            break;
        case 'e':
            p.drawPolygon(verticalSegment(lx, mid + g, bottom - h - g, h));
            break;
        case 'f':
            p.drawPolygon(verticalSegment(lx, top + h + g, mid - g, h));
            break;
        case 'g':
            p.drawPolygon(horizontalSegment(lx + g, rx - g, mid, h));
            break;
        }
    }
    p.restore();
}

const DigitStyle BigDigit{QRectF(3.0, 2.4, 25.6, 41.2), 4.0, 4.8, 0.6};
const DigitStyle SmallDigit{QRectF(2.4, 2.4, 17.2, 27.2), 2.8, 3.4, 0.5};

void paintColon(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRoundedRect(QRectF(5, 3, 5, 5), 1.4, 1.4);
    p.drawRoundedRect(QRectF(3, 21, 5, 5), 1.4, 1.4);
}

void paintBell(QPainter& p)
{
    QPen pen(Ink, 1.3);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath body;
    body.moveTo(4.5, 18.5);
    body.cubicTo(7.5, 16.5, 7.0, 12.0, 7.5, 9.5);
    body.cubicTo(8.2, 6.2, 10.5, 5.0, 13.0, 5.0);
    body.cubicTo(15.5, 5.0, 17.8, 6.2, 18.5, 9.5);
    body.cubicTo(19.0, 12.0, 18.5, 16.5, 21.5, 18.5);
    body.closeSubpath();
    p.drawPath(body);
    p.drawEllipse(QPointF(13.0, 3.6), 1.1, 1.1);
    p.drawArc(QRectF(10.8, 18.6, 4.4, 3.2), 180 * 16, 180 * 16);
}

void paintBackground(QPainter& p, QImage& img, int scale)
{
    // A faint fixed-seed grain keeps the frame from looking flat.
    quint32 seed = 0x2545F491u;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int v = Frame.red() + static_cast<int>((seed >> 24) % 7) - 3;
            line[x] = qRgb(v, v, v);
        }
    }
    Q_UNUSED(scale);
    const QRectF window(12, 12, 194, 107);
    p.setPen(QPen(QColor(52, 52, 52), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(window.adjusted(-0.5, -0.5, 0.5, 0.5), 9.5, 9.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Lcd);
    p.drawRoundedRect(window, 9, 9);

    fittedText(p, QRectF(218.5, 14.2, 59, 6.6), QStringLiteral("talking clock"),
               letterFont(false, true), Qt::white);
    fittedText(p, QRectF(218.5, 33.2, 59, 8.6), QStringLiteral("POLY"), letterFont(true),
               LogoYellow);
    fittedText(p, QRectF(218.5, 42.2, 59, 8.6), QStringLiteral("HORA"), letterFont(true),
               LogoYellow);
}

// The application picture, drawn in a 64-unit square; the vector file below
// repeats the same shapes.
void paintAppIcon(QPainter& p, qreal size)
{
    p.save();
    p.scale(size / 64.0, size / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Frame);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.setBrush(Lcd);
    p.drawEllipse(QPointF(32, 33), 23, 23);
    QPen ink(Ink, 5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(ink);
    p.drawLine(QPointF(32, 33), QPointF(32, 18));
    p.drawLine(QPointF(32, 33), QPointF(43, 39));
    QPen wave(LogoYellow, 4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(40, 4, 20, 20), 0 * 16, 90 * 16);
    p.restore();
}

QString appIconSvg()
{
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
        "viewBox=\"0 0 64 64\">\n"
        "  <title>Polyhora</title>\n"
        "  <rect x=\"2\" y=\"2\" width=\"60\" height=\"60\" rx=\"12\" ry=\"12\" "
        "fill=\"#4a4a4a\"/>\n"
        "  <circle cx=\"32\" cy=\"33\" r=\"23\" fill=\"#a5ad9c\"/>\n"
        "  <g stroke=\"#313131\" stroke-width=\"5\" stroke-linecap=\"round\">\n"
        "    <line x1=\"32\" y1=\"33\" x2=\"32\" y2=\"18\"/>\n"
        "    <line x1=\"32\" y1=\"33\" x2=\"43\" y2=\"39\"/>\n"
        "  </g>\n"
        "  <path d=\"M 60 14 A 10 10 0 0 0 50 4\" fill=\"none\" stroke=\"#f4cc30\" "
        "stroke-width=\"4\" stroke-linecap=\"round\"/>\n"
        "</svg>\n");
}

// The notification-area picture, drawn in a 16-unit square; the vector file
// below repeats the same shapes.
void paintTrayIcon(QPainter& p, qreal size)
{
    p.save();
    p.scale(size / 16.0, size / 16.0);
    p.setPen(QPen(QColor(40, 40, 40), 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 7.0, 7.0);
    p.setPen(QPen(QColor(30, 70, 200), 1.2, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        const qreal inner = (i % 3 == 0) ? 4.2 : 5.0;
        p.drawLine(QPointF(8 + inner * std::sin(a), 8 - inner * std::cos(a)),
                   QPointF(8 + 6.0 * std::sin(a), 8 - 6.0 * std::cos(a)));
    }
    p.setPen(QPen(QColor(30, 30, 30), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(8, 4));
    p.drawLine(QPointF(8, 8), QPointF(10.8, 9.2));
    p.restore();
}

QString trayIconSvg()
{
    QString marks;
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        const qreal inner = (i % 3 == 0) ? 4.2 : 5.0;
        marks += QStringLiteral("    <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"/>\n")
                     .arg(8 + inner * std::sin(a), 0, 'f', 3)
                     .arg(8 - inner * std::cos(a), 0, 'f', 3)
                     .arg(8 + 6.0 * std::sin(a), 0, 'f', 3)
                     .arg(8 - 6.0 * std::cos(a), 0, 'f', 3);
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" "
                          "viewBox=\"0 0 16 16\">\n"
                          "  <title>Polyhora</title>\n"
                          "  <circle cx=\"8\" cy=\"8\" r=\"7\" fill=\"#ffffff\" stroke=\"#282828\" "
                          "stroke-width=\"1\"/>\n"
                          "  <g stroke=\"#1e46c8\" stroke-width=\"1.2\">\n") +
           marks +
           QStringLiteral("  </g>\n"
                          "  <g stroke=\"#1e1e1e\" stroke-width=\"1.2\" stroke-linecap=\"round\">\n"
                          "    <line x1=\"8\" y1=\"8\" x2=\"8\" y2=\"4\"/>\n"
                          "    <line x1=\"8\" y1=\"8\" x2=\"10.8\" y2=\"9.2\"/>\n"
                          "  </g>\n"
                          "</svg>\n");
}

void paintAlarmButton(QPainter& p)
{
    const QColor red(205, 32, 32);
    const QPen outline(QColor(90, 10, 10), 0.9);
    p.setPen(outline);
    p.setBrush(red);
    // Two bells on top.
    p.drawChord(QRectF(0.8, 0.8, 6, 6), 30 * 16, 180 * 16);
    p.drawChord(QRectF(9.2, 0.8, 6, 6), -30 * 16, 180 * 16);
    // Legs.
    p.setPen(QPen(QColor(90, 10, 10), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 13.0), QPointF(3.0, 15.0));
    p.drawLine(QPointF(11.5, 13.0), QPointF(13.0, 15.0));
    // Body and face.
    p.setPen(outline);
    p.setBrush(red);
    p.drawEllipse(QPointF(8, 8.8), 6.0, 6.0);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(8, 8.8), 4.1, 4.1);
    p.setPen(QPen(QColor(30, 30, 30), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8.8), QPointF(8, 6.0));
    p.drawLine(QPointF(8, 8.8), QPointF(10.2, 8.8));
}

QPainterPath gear(QPointF c, qreal outer, qreal inner, int teeth, qreal hole)
{
    QPainterPath path;
    const int steps = teeth * 4;
    for (int i = 0; i < steps; ++i) {
        const qreal a = 2 * M_PI * i / steps;
        const qreal r = (i % 4 < 2) ? outer : inner;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    path.addEllipse(c, hole, hole);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

void paintSetupButton(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(QColor(150, 150, 150));
    p.drawPath(gear(QPointF(6.3, 9.7), 5.6, 4.2, 8, 1.6));
    p.setBrush(QColor(185, 185, 185));
    p.drawPath(gear(QPointF(12.0, 4.2), 3.6, 2.6, 6, 1.0));
}

void paintHelpButton(QPainter& p)
{
    p.setPen(QPen(QColor(150, 110, 0), 0.9));
    p.setBrush(QColor(252, 214, 40));
    p.drawEllipse(QPointF(8, 8), 7.2, 7.2);
    fittedText(p, QRectF(4.5, 3.0, 7, 10), QStringLiteral("?"), letterFont(true),
               QColor(210, 20, 20));
}

void paintAnnounceButton(QPainter& p)
{
    p.setPen(QPen(QColor(20, 20, 20), 0.8));
    p.setBrush(QColor(70, 70, 70));
    QPolygonF speaker({{1.5, 6}, {4.5, 6}, {8.5, 2.5}, {8.5, 13.5}, {4.5, 10}, {1.5, 10}});
    p.drawPolygon(speaker);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 70, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(6.5, 5, 6, 6), -50 * 16, 100 * 16);
    p.drawArc(QRectF(6.0, 2.5, 9, 11), -55 * 16, 110 * 16);
}

// The look of a control that cannot be used: light grey, same shape.
QImage greyed(const QImage& src)
{
    QImage out = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            const int g = 128 + qGray(c) * 90 / 255;
            line[x] = qRgba(g, g, g, qAlpha(c) * 3 / 4);
        }
    }
    return out;
}

// A light rim one pixel wide around the picture's shapes, under them: it
// vanishes on a light window and outlines the dark shapes on a dark one.
QImage haloed(const QImage& src, int scale)
{
    const QImage in = src.convertToFormat(QImage::Format_ARGB32);
    QImage rim(in.size(), QImage::Format_ARGB32);
    rim.fill(Qt::transparent);
    const int r = scale;
    for (int y = 0; y < in.height(); ++y) {
        for (int x = 0; x < in.width(); ++x) {
            int a = 0;
            for (int dy = -r; dy <= r; ++dy) {
                for (int dx = -r; dx <= r; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (dx * dx + dy * dy > r * r + r || sx < 0 || sy < 0 || sx >= in.width() ||
                        sy >= in.height())
                        continue;
                    a = std::max(a, qAlpha(in.pixel(sx, sy)));
                }
            }
            rim.setPixel(x, y, qRgba(255, 255, 255, a * 3 / 4));
        }
    }
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawImage(0, 0, rim);
    p.drawImage(0, 0, in);
    p.end();
    return out;
}

struct Output
{
    QDir root;
    QStringList bitmapFiles;
    QStringList iconFiles;
    bool ok = true;

    void save(const QImage& img, const QString& relative, QStringList& list)
    {
        const QString path = root.filePath(QStringLiteral("images/") + relative);
        if (!img.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
        }
        list << relative;
    }
};

void writeBitmap(Output& out, int number, QSize size, const Painter& paint)
{
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        out.save(render(size, scale, true, paint),
                 QStringLiteral("bitmaps/%1%2.png").arg(number).arg(suffix), out.bitmapFiles);
    }
}

void writeBackground(Output& out)
{
    for (int scale : {1, 2}) {
        QImage img(QSize(292, 130) * scale, QImage::Format_RGB32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        paintBackground(p, img, scale);
        p.end();
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        out.save(img, QStringLiteral("bitmaps/100%1.png").arg(suffix), out.bitmapFiles);
    }
}

void writeButton(Output& out, const QString& name, const Painter& paint)
{
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        const QImage img = render(QSize(16, 16), scale, false, paint);
        out.save(haloed(img, scale), QStringLiteral("icons/%1%2.png").arg(name, suffix),
                 out.iconFiles);
        out.save(greyed(img), QStringLiteral("icons/%1-disabled%2.png").arg(name, suffix),
                 out.iconFiles);
    }
}

bool writeText(const QString& path, const QString& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream(&f) << text;
    return true;
}

QString resourceList(const Output& out)
{
    QString qrc;
    QTextStream s(&qrc);
    s << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n";
    const auto section = [&](const QString& prefix, const QString& folder,
                             const QStringList& files) {
        s << "    <qresource prefix=\"/" << prefix << "\">\n";
        for (const QString& f : files)
            s << "        <file alias=\"" << f.mid(folder.size() + 1) << "\">images/" << f
              << "</file>\n";
        s << "    </qresource>\n";
    };
    section(QStringLiteral("bitmaps"), QStringLiteral("bitmaps"), out.bitmapFiles);
    section(QStringLiteral("icons"), QStringLiteral("icons"), out.iconFiles);
    s << "    <qresource prefix=\"/icons\">\n"
      << "        <file alias=\"polyhora.svg\">images/polyhora.svg</file>\n"
      << "        <file alias=\"polyhora-tray.svg\">images/polyhora-tray.svg</file>\n"
      << "    </qresource>\n";
    s << "</RCC>\n";
    return qrc;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <display folder>\n", argv[0]);
        return 2;
    }
    Output out;
    out.root = QDir(QString::fromLocal8Bit(argv[1]));
    out.root.mkpath(QStringLiteral("images/bitmaps"));
    out.root.mkpath(QStringLiteral("images/icons"));

    const QSize big(31, 47);
    const QSize small(22, 33);
    for (int d = 0; d <= 9; ++d) {
        writeBitmap(out, d == 0 ? 10 : d, big, [d](QPainter& p) { paintDigit(p, d, BigDigit); });
        writeBitmap(out, d == 0 ? 20 : 10 + d, small,
                    [d](QPainter& p) { paintDigit(p, d, SmallDigit); });
    }
    writeBitmap(out, 70, big, [](QPainter&) {});
    writeBitmap(out, 71, small, [](QPainter&) {});
    writeBitmap(out, 73, QSize(26, 13), [](QPainter&) {});

    const std::array<const char*, 7> days = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    const std::array<int, 7> dayWidths = {26, 26, 23, 26, 24, 20, 23};
    for (size_t i = 0; i < days.size(); ++i) {
        const int w = dayWidths[i];
        const QString text = QString::fromLatin1(days[i]);
        writeBitmap(out, 60 + static_cast<int>(i), QSize(w, 13), [w, text](QPainter& p) {
            fittedText(p, QRectF(2, 2.5, w - 4, 8), text, letterFont(true), Ink);
        });
    }
    writeBitmap(out, 53, QSize(63, 13), [](QPainter& p) {
        fittedText(p, QRectF(2, 2.5, 59, 8), QStringLiteral("ANNOUNCE"), letterFont(true), Ink);
    });
    writeBitmap(out, 55, QSize(13, 29), paintColon);
    writeBitmap(out, 54, QSize(27, 11), [](QPainter& p) {
        fittedText(p, QRectF(2.5, 2.5, 22, 6), QStringLiteral("DATE"), letterFont(false), FaintInk);
    });
    writeBitmap(out, 52, QSize(26, 24), paintBell);
    writeBitmap(out, 50, QSize(19, 11), [](QPainter& p) {
        fittedText(p, QRectF(2, 2, 15, 7), QStringLiteral("AM"), letterFont(true), Ink);
    });
    writeBitmap(out, 51, QSize(19, 11), [](QPainter& p) {
        fittedText(p, QRectF(2, 2, 15, 7), QStringLiteral("PM"), letterFont(true), Ink);
    });
    writeBackground(out);

    // Every size a panel or a notification area asks for, and one for
    // their doubled pixels.
    for (int size : DisplayIcons::IconSizes) {
        out.save(
            render(QSize(size, size), 1, false, [size](QPainter& p) { paintAppIcon(p, size); }),
            QStringLiteral("icons/MAINICON-%1.png").arg(size), out.iconFiles);
        out.save(
            render(QSize(size, size), 1, false, [size](QPainter& p) { paintTrayIcon(p, size); }),
            QStringLiteral("icons/1000-%1.png").arg(size), out.iconFiles);
    }
    writeButton(out, QStringLiteral("AlarmButton"), paintAlarmButton);
    writeButton(out, QStringLiteral("SetupButton"), paintSetupButton);
    writeButton(out, QStringLiteral("HelpButton"), paintHelpButton);
    writeButton(out, QStringLiteral("AnnounceButton"), paintAnnounceButton);

    out.ok =
        writeText(out.root.filePath(QStringLiteral("images/polyhora.svg")), appIconSvg()) && out.ok;
    out.ok =
        writeText(out.root.filePath(QStringLiteral("images/polyhora-tray.svg")), trayIconSvg()) &&
        out.ok;
    out.ok =
        writeText(out.root.filePath(QStringLiteral("images.qrc")), resourceList(out)) && out.ok;
    return out.ok ? 0 : 1;
}
