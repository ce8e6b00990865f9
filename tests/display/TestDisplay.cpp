#include "clock/ClockReading.h"
#include "clock/ClockTicker.h"
#include "display/ButtonIconStyle.h"
#include "display/DisplayBitmaps.h"
#include "display/DisplayIcons.h"
#include "display/DisplayModes.h"
#include "display/FitOnShow.h"
#include "display/LcdPanel.h"
#include "display/TextDisplay.h"
#include "display/TimeText.h"
#include "settings_store/LiveSettings.h"
#include "tests/doubles/FakeClock.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWindow>

#include <memory>

namespace {

const QRgb LcdColour = qRgb(165, 173, 156);

ClockReading readingAt(int hour, int minute, int second, int day = 14, int weekDay = 7)
{
    ClockReading r;
    r.Hour = static_cast<uint16_t>(hour);
    r.Minute = static_cast<uint16_t>(minute);
    r.Second = static_cast<uint16_t>(second);
    r.Day = static_cast<uint16_t>(day);
    r.WeekDay = static_cast<uint16_t>(weekDay);
    r.IsPM = hour >= 12;
    return r;
}

ClockSettings graphSettings(bool euro)
{
    ClockSettings s;
    s.GraphStat = true;
    s.EuroStat = euro;
    return s;
}

// The panel area a picture covers when drawn at (x, y).
QRect placeOf(int entry, int x, int y)
{
    return QRect(QPoint(x, y), DisplayBitmaps::bitmapSize(entry))
        .intersected(QRect(0, 0, LcdPanel::PanelWidth, LcdPanel::PanelHeight));
}

} // namespace

class TestDisplay final : public QObject
{
    Q_OBJECT

private:
    DisplayBitmaps m_bitmaps;
    std::unique_ptr<LcdPanel> m_panel;

    // The panel shows picture `entry` at (x, y), as far as it lies inside.
    bool showsEntry(int entry, int x, int y) const
    {
        const QRect place = placeOf(entry, x, y);
        const QImage want = m_bitmaps.image(entry).copy(place.translated(-x, -y));
        const QImage have = m_panel->image().copy(place);
        return !want.isNull() && want == have;
    }
    // The panel shows the bare background inside `area`.
    bool showsBackground(const QRect& area) const
    {
        const QImage want =
            m_bitmaps.image(DisplayBitmaps::Background).copy(area.translated(-1, -1));
        return want == m_panel->image().copy(area);
    }
    bool showsHour(int tensEntry, int unitsEntry) const
    {
        return showsEntry(tensEntry, 20, 58) && showsEntry(unitsEntry, 50, 58);
    }

private slots:
    void initTestCase()
    {
        m_bitmaps.load();
        for (int i = 0; i < DisplayBitmaps::Count; ++i)
            QVERIFY2(!m_bitmaps.image(i).isNull(), qPrintable(QString::number(i)));
    }
    void init()
    {
        m_panel = std::make_unique<LcdPanel>();
        m_panel->setBitmaps(&m_bitmaps);
    }
    void cleanup() { m_panel.reset(); }

    void pictureTable_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("number");
        QTest::addColumn<QSize>("size");
        const QSize big(31, 47), small(22, 33);
        QTest::newRow("big 0") << 0 << 10 << big;
        for (int d = 1; d <= 9; ++d)
            QTest::addRow("big %d", d) << d << d << big;
        QTest::newRow("big blank") << 10 << 70 << big;
        QTest::newRow("small 0") << 11 << 20 << small;
        for (int d = 1; d <= 9; ++d)
            QTest::addRow("small %d", d) << 11 + d << 10 + d << small;
        QTest::newRow("small blank") << 21 << 71 << small;
        const int dayWidths[] = {26, 26, 23, 26, 24, 20, 23};
        for (int w = 1; w <= 7; ++w)
            QTest::addRow("day %d", w) << 21 + w << 59 + w << QSize(dayWidths[w - 1], 13);
        QTest::newRow("slot blank") << 29 << 73 << QSize(26, 13);
        QTest::newRow("background") << 30 << 100 << QSize(292, 130);
        QTest::newRow("ANNOUNCE") << 31 << 53 << QSize(63, 13);
        QTest::newRow("colon") << 32 << 55 << QSize(13, 29);
        QTest::newRow("DATE") << 33 << 54 << QSize(27, 11);
        QTest::newRow("bell") << 34 << 52 << QSize(26, 24);
        QTest::newRow("AM") << 35 << 50 << QSize(19, 11);
        QTest::newRow("PM") << 36 << 51 << QSize(19, 11);
    }
    void pictureTable()
    {
        QFETCH(int, entry);
        QFETCH(int, number);
        QFETCH(QSize, size);
        QCOMPARE(DisplayBitmaps::bitmapNumber(entry), number);
        QCOMPARE(m_bitmaps.image(entry).size(), size);
        QCOMPARE(m_bitmaps.image2x(entry).size(), size * 2);
        if (entry == DisplayBitmaps::Background)
            return;
        // Overlapping pictures rely on a clean margin all round.
        const QImage& img = m_bitmaps.image(entry);
        for (int x = 0; x < img.width(); ++x) {
            QCOMPARE(img.pixel(x, 0), LcdColour);
            QCOMPARE(img.pixel(x, img.height() - 1), LcdColour);
        }
        for (int y = 0; y < img.height(); ++y) {
            QCOMPARE(img.pixel(0, y), LcdColour);
            QCOMPARE(img.pixel(img.width() - 1, y), LcdColour);
        }
        const bool blank = entry == 10 || entry == 21 || entry == 29;
        bool inked = false;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                inked = inked || img.pixel(x, y) != LcdColour;
        QCOMPARE(inked, !blank);
    }

    void digitInkStaysInItsBox()
    {
        struct Box
        {
            int first, last;
            QRect ink;
        };
        for (const Box& b : {Box{0, 9, QRect(2, 2, 27, 42)}, Box{11, 20, QRect(2, 2, 18, 28)}}) {
            for (int e = b.first; e <= b.last; ++e) {
                const QImage& img = m_bitmaps.image(e);
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x)
                        if (img.pixel(x, y) != LcdColour)
                            QVERIFY2(b.ink.contains(x, y),
                                     qPrintable(
                                         QStringLiteral("entry %1 at %2,%3").arg(e).arg(x).arg(y)));
            }
        }
        // The 1 lies on the right-hand side only.
        const QImage& one = m_bitmaps.image(1);
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < 15; ++x)
                QCOMPARE(one.pixel(x, y), LcdColour);
    }

    void backgroundHasPlainWindowAndLogoInItsBands()
    {
        const QImage& bg = m_bitmaps.image(DisplayBitmaps::Background);
        QCOMPARE(bg.pixel(100, 60), LcdColour);
        QCOMPARE(bg.pixel(22, 22), LcdColour);
        QCOMPARE(bg.pixel(196, 108), LcdColour);
        QVERIFY(bg.pixel(12, 12) != LcdColour); // the rounded corner
        for (int y = 0; y < bg.height(); ++y) {
            for (int x = 206; x < bg.width(); ++x) {
                if (qGray(bg.pixel(x, y)) < 110)
                    continue; // frame
                const bool inBand = (y >= 14 && y <= 20) || (y >= 33 && y <= 51);
                QVERIFY2(inBand && x >= 218 && x <= 277,
                         qPrintable(QStringLiteral("logo ink at %1,%2").arg(x).arg(y)));
            }
        }
    }

    void iconsLoad()
    {
        // Each size a tray or panel asks for is drawn for it, not scaled, and
        // the two designs stay apart: a white face in the notification area,
        // a dark square for the window.
        for (const QIcon& icon : {DisplayIcons::appIcon(), DisplayIcons::trayIcon()}) {
            QList<QSize> sizes = icon.availableSizes();
            for (int size : {16, 22, 24, 32, 48})
                QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        }
        for (int size : {16, 22, 24, 32, 48}) {
            const QImage tray = DisplayIcons::trayIcon().pixmap(size, size).toImage();
            const QImage app = DisplayIcons::appIcon().pixmap(size, size).toImage();
            QCOMPARE(tray.size(), QSize(size, size));
            QCOMPARE(app.size(), QSize(size, size));
            // Inside the tray's face, between its marks and hands; on the
            // window icon's frame, left of its face.
            const QPoint face(size * 35 / 100, size * 65 / 100);
            const QPoint frame(size / 10, size / 2);
            QVERIFY2(qGray(tray.pixel(face)) > 200, qPrintable(QString::number(size)));
            QVERIFY2(qGray(app.pixel(frame)) < 100, qPrintable(QString::number(size)));
        }
        for (const QString& svg :
             {DisplayIcons::appIconSvgPath(), DisplayIcons::trayIconSvgPath()}) {
            QFile file(svg);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(svg));
            QVERIFY(file.readAll().contains("<svg"));
        }
        // On a light and on a dark window each button picture keeps most of
        // its outline apart from the background.
        for (const char* name : {"AlarmButton", "SetupButton", "HelpButton", "AnnounceButton"}) {
            const QImage picture =
                DisplayIcons::buttonIcon(QString::fromLatin1(name)).pixmap(16, 16).toImage();
            for (const QColor background : {QColor(239, 239, 239), QColor(42, 42, 42)}) {
                QImage shown(picture.size(), QImage::Format_RGB32);
                shown.fill(background);
                QPainter(&shown).drawImage(0, 0, picture);
                int edge = 0, apart = 0;
                for (int y = 0; y < shown.height(); ++y) {
                    for (int x = 0; x < shown.width(); ++x) {
                        // A pixel of the shape next to one of the background.
                        if (qAlpha(picture.pixel(x, y)) < 128)
                            continue;
                        bool border = x == 0 || y == 0 || x == 15 || y == 15;
                        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                            const QPoint n(x + dx, y + dy);
                            border = border ||
                                     (picture.rect().contains(n) && qAlpha(picture.pixel(n)) < 128);
                        }
                        if (!border)
                            continue;
                        ++edge;
                        // Seen when it, or the shape just inside it, stands
                        // out from the background.
                        bool seen = false;
                        for (int dy = -1; dy <= 1; ++dy) {
                            for (int dx = -1; dx <= 1; ++dx) {
                                const QPoint n(x + dx, y + dy);
                                seen = seen || (picture.rect().contains(n) &&
                                                qAlpha(picture.pixel(n)) >= 128 &&
                                                std::abs(qGray(shown.pixel(n)) -
                                                         qGray(background.rgb())) >= 60);
                            }
                        }
                        if (seen)
                            ++apart;
                    }
                }
                QVERIFY2(edge > 0 && apart * 10 >= edge * 7,
                         qPrintable(QStringLiteral("%1 on %2: %3 of %4 outline pixels stand out")
                                        .arg(QString::fromLatin1(name), background.name())
                                        .arg(apart)
                                        .arg(edge)));
            }
        }
        for (const char* name : {"AlarmButton", "SetupButton", "HelpButton", "AnnounceButton"}) {
            const QIcon icon = DisplayIcons::buttonIcon(QString::fromLatin1(name));
            const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
            const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
            QVERIFY2(!normal.isNull() && !disabled.isNull(), name);
            QVERIFY2(normal != disabled, name);
        }
    }

    void fullRepaintShowsTime_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("euro");
        QTest::addColumn<int>("tens");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("sign"); // -1 for none
        const int blank = DisplayBitmaps::BigBlank;
        const int am = DisplayBitmaps::AmSign;
        const int pm = DisplayBitmaps::PmSign;
        QTest::newRow("12h 00:15") << 0 << 15 << false << blank << 0 << am;
        QTest::newRow("12h 09:05") << 9 << 5 << false << blank << 9 << am;
        QTest::newRow("12h 10:00") << 10 << 0 << false << 1 << 0 << am;
        QTest::newRow("12h 12:30") << 12 << 30 << false << 1 << 2 << pm;
        QTest::newRow("12h 13:00") << 13 << 0 << false << blank << 1 << pm;
        QTest::newRow("12h 22:00") << 22 << 0 << false << 1 << 0 << pm;
        QTest::newRow("12h 23:00") << 23 << 0 << false << 1 << 1 << pm;
        QTest::newRow("24h 00:15") << 0 << 15 << true << blank << 0 << -1;
        QTest::newRow("24h 09:05") << 9 << 5 << true << blank << 9 << -1;
        QTest::newRow("24h 10:00") << 10 << 0 << true << 1 << 0 << -1;
        QTest::newRow("24h 12:30") << 12 << 30 << true << 1 << 2 << -1;
        QTest::newRow("24h 13:00") << 13 << 0 << true << 1 << 3 << -1;
        QTest::newRow("24h 22:00") << 22 << 0 << true << 2 << 2 << -1;
        QTest::newRow("24h 23:00") << 23 << 0 << true << 2 << 3 << -1;
    }
    void fullRepaintShowsTime()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(bool, euro);
        QFETCH(int, tens);
        QFETCH(int, units);
        QFETCH(int, sign);
        m_panel->fullRepaint(readingAt(hour, minute, 7), graphSettings(euro), false);

        QVERIFY(showsHour(tens, units));
        QVERIFY(showsEntry(DisplayBitmaps::Colon, 79, 68));
        QVERIFY(showsEntry(minute / 10, 89, 58));
        QVERIFY(showsEntry(minute % 10, 119, 58));
        QVERIFY(showsEntry(DisplayBitmaps::smallDigit(0), 156, 72));
        QVERIFY(showsEntry(DisplayBitmaps::smallDigit(7), 176, 72));
        QVERIFY(showsEntry(DisplayBitmaps::dayLabel(7), 176, 105));
        const QRect amPlace(158, 60, 19, 11), pmPlace(178, 60, 19, 11);
        QCOMPARE(showsEntry(DisplayBitmaps::AmSign, 158, 60), sign == DisplayBitmaps::AmSign);
        QCOMPARE(showsEntry(DisplayBitmaps::PmSign, 178, 60), sign == DisplayBitmaps::PmSign);
        if (sign != DisplayBitmaps::AmSign)
            QVERIFY(showsBackground(amPlace));
        if (sign != DisplayBitmaps::PmSign)
            QVERIFY(showsBackground(pmPlace));
        // Nothing optional is shown with the default settings.
        QVERIFY(showsBackground(placeOf(DisplayBitmaps::Bell, 22, 22)));
        QVERIFY(showsBackground(placeOf(DisplayBitmaps::AnnounceSign, 46, 28)));
        QVERIFY(showsBackground(QRect(128, 20, 70, 33)));
        for (int w = 1; w <= 6; ++w)
            QVERIFY(showsBackground(placeOf(29, 26 * (w - 1) + 20, 105)));
        // The background starts at (1, 1): its last row and column are cut off.
        QVERIFY(showsBackground(QRect(1, 1, 12, 129)));
    }

    void fullRepaintDate_data()
    {
        QTest::addColumn<int>("day");
        QTest::newRow("day 5") << 5;
        QTest::newRow("day 10") << 10;
        QTest::newRow("day 31") << 31;
    }
    void fullRepaintDate()
    {
        QFETCH(int, day);
        ClockSettings s = graphSettings(false);
        s.DateStat = true;
        m_panel->fullRepaint(readingAt(9, 5, 0, day), s, false);
        QVERIFY(showsEntry(DisplayBitmaps::DateSign, 128, 21));
        QVERIFY(showsEntry(DisplayBitmaps::smallDigit(day % 10), 176, 20));
        if (day < 10)
            QVERIFY(showsBackground(placeOf(DisplayBitmaps::SmallBlank, 156, 20)));
        else
            QVERIFY(showsEntry(DisplayBitmaps::smallDigit(day / 10), 156, 20));

        // The field draw puts the small blank where the repaint left the background.
        m_panel->dateDraw(readingAt(9, 5, 0, day));
        QVERIFY(showsEntry(
            day < 10 ? DisplayBitmaps::SmallBlank : DisplayBitmaps::smallDigit(day / 10), 156, 20));
        QVERIFY(showsEntry(DisplayBitmaps::smallDigit(day % 10), 176, 20));
    }

    void fullRepaintDropsWhatWasTurnedOff()
    {
        ClockSettings s = graphSettings(false);
        s.AlarmStat = s.AnnStat = s.DateStat = true;
        const ClockReading r = readingAt(9, 5, 0, 23);
        m_panel->fullRepaint(r, s, false);
        QVERIFY(showsEntry(DisplayBitmaps::Bell, 22, 22));
        QVERIFY(showsEntry(DisplayBitmaps::AnnounceSign, 46, 28));
        QVERIFY(showsEntry(DisplayBitmaps::DateSign, 128, 21));

        s.AlarmStat = s.DateStat = false;
        m_panel->fullRepaint(r, s, false);
        QVERIFY(showsBackground(placeOf(DisplayBitmaps::Bell, 22, 22)));
        QVERIFY(showsEntry(DisplayBitmaps::AnnounceSign, 46, 28));
        QVERIFY(showsBackground(placeOf(DisplayBitmaps::DateSign, 128, 21)));
        QVERIFY(showsBackground(QRect(156, 20, 42, 33).intersected(QRect(0, 0, 292, 130))));
    }

    void fullRepaintDrawsNothingWhenOffOrHidden()
    {
        const QImage before = m_panel->image();
        ClockSettings off = graphSettings(false);
        off.GraphStat = false;
        m_panel->fullRepaint(readingAt(9, 5, 0), off, false);
        QCOMPARE(m_panel->image(), before);
        m_panel->fullRepaint(readingAt(9, 5, 0), graphSettings(false), true);
        QCOMPARE(m_panel->image(), before);

        // Pictures that could not be loaded draw nothing.
        QTemporaryDir empty;
        DisplayBitmaps missing;
        missing.load(empty.path());
        QVERIFY(missing.image(DisplayBitmaps::Background).isNull());
        m_panel->setBitmaps(&missing);
        m_panel->fullRepaint(readingAt(9, 5, 0), graphSettings(false), false);
        m_panel->secondsDraw(readingAt(9, 5, 1));
        QCOMPARE(m_panel->image(), before);

        m_bitmaps.release();
        QVERIFY(m_bitmaps.image(0).isNull());
        m_bitmaps.load();
    }

    // A tick's draws in the order the tick makes them.
    void transitions_data()
    {
        QTest::addColumn<bool>("midnight");
        QTest::newRow("noon") << false;
        QTest::newRow("midnight") << true;
    }
    void transitions()
    {
        QFETCH(bool, midnight);
        ClockSettings s = graphSettings(false);
        s.DateStat = true;
        const ClockReading before =
            midnight ? readingAt(23, 59, 59, 31, 7) : readingAt(11, 59, 59, 14, 7);
        ClockReading after = midnight ? readingAt(0, 0, 0, 1, 1) : readingAt(12, 0, 0, 14, 7);
        after.PrevWeekDay = before.WeekDay;
        m_panel->fullRepaint(before, s, false);

        m_panel->secondsDraw(after);
        m_panel->minutesDraw(after);
        m_panel->hoursDraw(after, false);
        m_panel->amPmDraw(after);
        if (midnight) {
            m_panel->weekDayDraw(after.WeekDay, after.PrevWeekDay);
            m_panel->dateDraw(after);
        }

        const int slotBlank = DisplayBitmaps::SlotBlank;
        if (midnight) {
            QVERIFY(showsHour(DisplayBitmaps::BigBlank, 0));
            QVERIFY(showsEntry(slotBlank, 178, 60));
            QVERIFY(showsEntry(DisplayBitmaps::AmSign, 158, 60));
            QVERIFY(showsEntry(DisplayBitmaps::dayLabel(1), 20, 105));
            QVERIFY(showsEntry(slotBlank, 176, 105));
            QVERIFY(showsEntry(DisplayBitmaps::SmallBlank, 156, 20));
            QVERIFY(showsEntry(DisplayBitmaps::smallDigit(1), 176, 20));
        } else {
            QVERIFY(showsHour(1, 2));
            QVERIFY(showsEntry(DisplayBitmaps::PmSign, 178, 60));
            // The wide blank reaches into the PM place, which PM covers again.
            QVERIFY(showsEntry(slotBlank, 158, 60) == false);
            QVERIFY(QImage(m_panel->image().copy(158, 60, 20, 13)) ==
                    m_bitmaps.image(slotBlank).copy(0, 0, 20, 13));
            QVERIFY(showsEntry(DisplayBitmaps::dayLabel(7), 176, 105));
        }
        QVERIFY(showsEntry(0, 89, 58));
        QVERIFY(showsEntry(0, 119, 58));
        // The blank's bottom row lies on the seconds' margin and leaves no trace.
        QVERIFY(showsEntry(DisplayBitmaps::smallDigit(0), 156, 72));
        QVERIFY(showsEntry(DisplayBitmaps::smallDigit(0), 176, 72));
        QVERIFY(showsEntry(DisplayBitmaps::Colon, 79, 68));
    }

    void weekDaySlots()
    {
        m_panel->fullRepaint(readingAt(9, 5, 0, 14, 1), graphSettings(true), false);
        const int xs[] = {20, 46, 72, 98, 124, 150, 176};
        for (int w = 2; w <= 7; ++w) {
            m_panel->weekDayDraw(w, w - 1);
            QVERIFY(showsEntry(DisplayBitmaps::dayLabel(w), xs[w - 1], 105));
            QVERIFY(showsEntry(DisplayBitmaps::SlotBlank, xs[w - 2], 105));
        }
    }

    // What a screen reader is told the face shows, after a full draw and
    // after the tick's partial draws.
    void shownText_data()
    {
        QTest::addColumn<bool>("euro");
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("afterTick");
        QTest::newRow("12-hour morning, date, alarm")
            << false << true << true << 9 << "9:05:07 AM, Saturday, date 14, alarm on, announce off"
            << "1:06:00 PM, Sunday, date 15, alarm on, announce off";
        QTest::newRow("12-hour midnight")
            << false << false << false << 0 << "0:05:07 AM, Saturday, alarm off, announce off"
            << "1:06:00 PM, Sunday, alarm off, announce off";
        QTest::newRow("24-hour evening")
            << true << true << false << 21 << "21:05:07, Saturday, date 14, alarm off, announce off"
            << "13:06:00, Sunday, date 15, alarm off, announce off";
    }
    void shownText()
    {
        QFETCH(bool, euro);
        QFETCH(bool, date);
        QFETCH(bool, alarm);
        QFETCH(int, hour);
        QFETCH(QString, full);
        QFETCH(QString, afterTick);
        ClockSettings s = graphSettings(euro);
        s.DateStat = date;
        s.AlarmStat = alarm;
        QCOMPARE(m_panel->shownText(), QString());
        m_panel->fullRepaint(readingAt(hour, 5, 7), s, false);
        QCOMPARE(m_panel->shownText(), full);

        // What the tick draws on a change of second, minute, hour, day.
        ClockReading r = readingAt(13, 6, 0, 15, 1);
        m_panel->secondsDraw(r);
        m_panel->minutesDraw(r);
        m_panel->hoursDraw(r, euro);
        if (!euro)
            m_panel->amPmDraw(r);
        m_panel->weekDayDraw(1, 7);
        if (date)
            m_panel->dateDraw(r);
        QCOMPARE(m_panel->shownText(), afterTick);

        m_panel->setAccessibleName(QStringLiteral("Clock face"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(m_panel.get());
        QVERIFY(iface);
        // A text that takes the focus and is named by what it shows.
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QVERIFY(iface->state().focusable);
        QCOMPARE(iface->text(QAccessible::Name), afterTick);
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Clock face"));
    }
    void shownTextNeedsPicturesAndAGraphicalDisplay()
    {
        m_panel->fullRepaint(readingAt(9, 5, 7), graphSettings(true), true);
        QCOMPARE(m_panel->shownText(), QString());
        LcdPanel bare;
        bare.fullRepaint(readingAt(9, 5, 7), graphSettings(true), false);
        QCOMPARE(bare.shownText(), QString());
    }

    void screenShowsTheOffscreenPicture()
    {
        m_panel->fullRepaint(readingAt(21, 47, 33), graphSettings(false), false);
        QCOMPARE(m_panel->grab().toImage().convertToFormat(QImage::Format_RGB32), m_panel->image());
    }

    void denseScreenUsesTheSharpPictures()
    {
        m_panel->setRenderScale(2);
        m_panel->fullRepaint(readingAt(10, 38, 0), graphSettings(true), false);
        const QImage& img = m_panel->image();
        QCOMPARE(img.size(), QSize(584, 260));
        const QImage& eight = m_bitmaps.image2x(8);
        QCOMPARE(img.copy(QRect(QPoint(119 * 2, 58 * 2), eight.size())), eight);
        const QImage& colon = m_bitmaps.image2x(DisplayBitmaps::Colon);
        QCOMPARE(img.copy(QRect(QPoint(79 * 2, 68 * 2), colon.size())), colon);
    }

    void twoCharNumber()
    {
        QCOMPARE(TextDisplay::twoCharNumber(5), QStringLiteral(" 5"));
        QCOMPARE(TextDisplay::twoCharNumber(23), QStringLiteral("23"));
        QCOMPARE(TextDisplay::twoCharNumber(0), QStringLiteral(" 0"));
    }

    void miniTimeText_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("euro");
        QTest::addColumn<QString>("text");
        QTest::newRow("09:05") << 9 << 5 << false << " 9:05 AM";
        QTest::newRow("12:30") << 12 << 30 << false << "12:30 PM";
        QTest::newRow("00:05") << 0 << 5 << false << " 0:05 AM";
        QTest::newRow("13:00") << 13 << 0 << false << " 1:00 PM";
        QTest::newRow("23:59") << 23 << 59 << false << "11:59 PM";
        QTest::newRow("24h 21:05") << 21 << 5 << true << "21:05";
        QTest::newRow("24h 09:05") << 9 << 5 << true << " 9:05";
        QTest::newRow("24h 00:00") << 0 << 0 << true << " 0:00";
    }
    void miniTimeText()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(bool, euro);
        QFETCH(QString, text);
        QCOMPARE(TextDisplay::miniTimeText(hour, minute, euro), text);
    }

    void indicatorTexts()
    {
        QCOMPARE(TextDisplay::alarmText(true), QStringLiteral("ALARM ON"));
        QCOMPARE(TextDisplay::alarmText(false), QStringLiteral("ALARM OFF"));
        QCOMPARE(TextDisplay::announceText(true), QStringLiteral("ANNOUNCE ON"));
        QCOMPARE(TextDisplay::announceText(false), QStringLiteral("ANNOUNCE OFF"));
    }

    void dispFontSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("date");
        QTest::addColumn<int>("labels");
        QTest::newRow("12") << 12 << 18 << 8;
        QTest::newRow("23") << 23 << 18 << 8;
        QTest::newRow("24") << 24 << 18 << 8;
        QTest::newRow("25") << 25 << 19 << 9;
        QTest::newRow("36") << 36 << 30 << 20;
    }
    void dispFontSizes()
    {
        QFETCH(int, size);
        QFETCH(int, date);
        QFETCH(int, labels);
        QCOMPARE(TextDisplay::dispFontSizes(size),
                 (TextDisplay::DispFontSizes{size, date, labels}));
    }

    void missingTypefaceKeepsItsName()
    {
        const QFont f = TextDisplay::displayFont(QStringLiteral("MS Sans Serif"), 24);
        QCOMPARE(f.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(f.pointSize(), 24);
        QCOMPARE(f.styleHint(), QFont::SansSerif);
    }
};

// The main window's widgets for the display and mode tests.
class ModesFixture
{
public:
    ModesFixture()
    {
        window = std::make_unique<QWidget>();
        window->resize(292, 166);
        window->move(300, 200);
        w.window = window.get();
        w.Panel1 = new QWidget(window.get());
        w.PaintBox1 = new LcdPanel(window.get());
        w.Panel2 = new QWidget(window.get());
        w.Bevel1 = new QWidget(window.get());
        w.AnnounceButton = new QWidget(window.get());
        w.MiniTime = new TimeText(window.get());
        w.MiniAnnButton = new QWidget(window.get());
        w.TimeLabel = new TimeText(w.Panel2);
        w.DateLabel = new QLabel(w.Panel2);
        w.DateTextLabel = new QLabel(QStringLiteral("Date"), w.Panel2);
        w.AlarmLabel = new QLabel(w.Panel2);
        w.AnnounceLabel = new QLabel(w.Panel2);
        w.MI_mini = new QAction(window.get());
        w.MI_normal = new QAction(window.get());
        w.MiniTime->hide();
        w.MiniAnnButton->hide();
        modes = std::make_unique<DisplayModes>(w, settings, clock);
    }

    // The settings the display starts from, as a load would leave them.
    void use(const ClockSettings& values)
    {
        settings.fill([&](ClockSettings& v) { v = values; });
    }

    QStringList visible() const
    {
        QStringList names;
        const std::pair<const char*, QWidget*> all[] = {{"Panel1", w.Panel1},
                                                        {"PaintBox1", w.PaintBox1},
                                                        {"Panel2", w.Panel2},
                                                        {"Bevel1", w.Bevel1},
                                                        {"AnnounceButton", w.AnnounceButton},
                                                        {"MiniTime", w.MiniTime},
                                                        {"MiniAnnButton", w.MiniAnnButton}};
        for (const auto& [name, widget] : all)
            if (!widget->isHidden())
                names << QString::fromLatin1(name);
        return names;
    }

    LiveSettings settings;
    FakeClock clock{QDateTime(QDate(2026, 3, 14), QTime(23, 59, 59))};
    std::unique_ptr<QWidget> window;
    MainDisplayWidgets w;
    std::unique_ptr<DisplayModes> modes;
};

class TestDisplayModes final : public QObject
{
    Q_OBJECT

private slots:
    void groupBoxesLookAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("titled") << "Alarm" << false;
        QTest::newRow("untitled") << "" << false;
        QTest::newRow("checkable") << "Quiet hours" << true;
        QTest::newRow("checkable, untitled") << "" << true;
    }

    void groupBoxesLookAsTheStyleDrawsThem()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        const auto drawn = [&](QStyle* style) {
            QGroupBox box(title);
            box.setStyle(style);
            box.setCheckable(checkable);
            box.resize(160, 90);
            return box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        };
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        ButtonIconStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
        QCOMPARE(drawn(&ours), drawn(fusion.get()));
    }

    void buttonPicturesAreTheStylesOwn_data()
    {
        QTest::addColumn<int>("pixmap");
        for (auto [pixmap, name] : {std::pair{QStyle::SP_DialogOkButton, "OK"},
                                    {QStyle::SP_DialogCancelButton, "Cancel"},
                                    {QStyle::SP_DialogHelpButton, "Help"},
                                    {QStyle::SP_DialogOpenButton, "Open"},
                                    {QStyle::SP_DialogSaveButton, "Save"},
                                    {QStyle::SP_DialogCloseButton, "Close"},
                                    {QStyle::SP_DialogResetButton, "Reset"},
                                    {QStyle::SP_DialogDiscardButton, "Discard"},
                                    {QStyle::SP_DialogYesButton, "left to the style"},
                                    {QStyle::SP_MessageBoxWarning, "not a button"}})
            QTest::newRow(name) << int(pixmap);
    }

    // The dialog buttons' pictures, read by the program's own way, are the
    // ones the style would have shown, at every size it has them.
    void buttonPicturesAreTheStylesOwn()
    {
        QFETCH(int, pixmap);
        const auto sp = QStyle::StandardPixmap(pixmap);
        std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
        ButtonIconStyle ours(QStyleFactory::create(QApplication::style()->name()));
        const QIcon expected = plain->standardIcon(sp);
        const QIcon shown = ours.standardIcon(sp);
        QVERIFY(!expected.isNull());
        for (int size : {16, 24, 32, 64})
            QCOMPARE(shown.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                     expected.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
    }

    void labelsFitTheirTextOnceShown_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("shown") << "shown";
        QTest::newRow("hidden itself") << "hidden";
        QTest::newRow("in a hidden panel") << "panel";
    }

    // A self-sizing label fits the text it was last given by the time it is
    // on the screen, whether it was visible, hidden, or behind a hidden panel
    // when the text came.
    void labelsFitTheirTextOnceShown()
    {
        QFETCH(QString, where);
        QWidget window;
        window.resize(200, 100);
        auto* panel = new QWidget(&window);
        panel->setGeometry(0, 0, 200, 100);
        // Placed as a form places it, so the toolkit does not size it itself.
        auto* label = new QLabel(QStringLiteral("1"), panel);
        label->setGeometry(152, 5, 26, 29);
        label->setFont(TextDisplay::displayFont(QStringLiteral("MS Sans Serif"), 18));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (where == QLatin1String("hidden"))
            label->hide();
        else if (where == QLatin1String("panel"))
            panel->hide();
        for (const char* day : {"23", "31"}) {
            label->setText(QString::fromLatin1(day));
            FitOnShow::fit(label);
        }
        label->show();
        panel->show();
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->width() > QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('1')));
    }

    void modeSwitches_data()
    {
        QTest::addColumn<bool>("graph");
        QTest::addColumn<bool>("onTop");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("normalVisible");
        const QStringList graph{"Panel1", "PaintBox1", "AnnounceButton"};
        const QStringList text{"Panel1", "Panel2", "Bevel1", "AnnounceButton"};
        QTest::newRow("graphical, on top, mapped") << true << true << true << graph;
        QTest::newRow("text, on top, mapped") << false << true << true << text;
        QTest::newRow("graphical, not on top, mapped") << true << false << true << graph;
        QTest::newRow("text, on top, before mapping") << false << true << false << text;
    }
    void modeSwitches()
    {
        QFETCH(bool, graph);
        QFETCH(bool, onTop);
        QFETCH(bool, shown);
        QFETCH(QStringList, normalVisible);
        ModesFixture f;
        ClockSettings s;
        s.GraphStat = graph;
        s.OnTop = onTop;
        f.use(s);
        f.modes->hideUnusedDisplay(graph);
        if (shown) {
            f.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        }
        const QPoint place = f.window->pos();
        int reselected = 0;

        f.modes->makeCompact();
        QCOMPARE(f.visible(), (QStringList{"MiniTime", "MiniAnnButton"}));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Clock"));
        QCOMPARE(f.modes->stayOnTop(), onTop);
        if (QWindow* handle = f.window->windowHandle())
            QCOMPARE(bool(handle->flags() & Qt::WindowStaysOnTopHint), onTop);
        else
            QCOMPARE(bool(f.window->windowFlags() & Qt::WindowStaysOnTopHint), onTop);
        QVERIFY(f.settings.values().MiniStat);
        QVERIFY(!f.w.MI_mini->isEnabled());
        QVERIFY(f.w.MI_normal->isEnabled());
        QCOMPARE(f.window->size(), DisplayModes::CompactClientSize);
        QCOMPARE(f.window->pos(), place);
        QCOMPARE(reselected, 0);

        f.modes->makeNormal([&] { ++reselected; });
        QCOMPARE(f.visible(), normalVisible);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Polyhora"));
        QVERIFY(!f.modes->stayOnTop());
        if (QWindow* handle = f.window->windowHandle())
            QVERIFY(!(handle->flags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!f.settings.values().MiniStat);
        QVERIFY(f.w.MI_mini->isEnabled());
        QVERIFY(!f.w.MI_normal->isEnabled());
        QCOMPARE(f.window->size(), DisplayModes::NormalClientSize);
        QCOMPARE(f.window->pos(), place);
        QCOMPARE(reselected, 1);
    }

    void clockChangesShowInTheChosenDisplay_data()
    {
        QTest::addColumn<bool>("graph");
        QTest::addColumn<bool>("mini");
        QTest::addColumn<bool>("euro");
        QTest::addColumn<bool>("date");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("timeLabel");
        QTest::addColumn<QString>("miniTime");
        QTest::addColumn<QString>("dateLabel");

        // Midnight from Saturday the 14th to Sunday the 15th: every field
        // changes in one tick.
        const QString before = "23:59:59";
        const QString after = "00:00:00";
        QTest::newRow("panel, 12-hour, date")
            << true << false << false << true << "0:00:00 AM, Sunday, date 15" << before << "0:00"
            << "14";
        QTest::newRow("panel, 24-hour, no date")
            << true << false << true << false << "0:00:00, Sunday" << before << "0:00"
            << "";
        // The hidden panel keeps its other fields whole, but not the seconds.
        QTest::newRow("panel in compact mode shows the compact time")
            << true << true << false << true << "0:00:59 AM, Sunday, date 15" << after << " 0:00 AM"
            << "14";
        // An empty panel text: the panel is left as it was.
        QTest::newRow("text display with date")
            << false << false << false << true << "" << after << "0:00"
            << "15";
        QTest::newRow("text display compact, 24-hour")
            << false << true << true << true << "" << after << " 0:00"
            << "15";
    }
    void clockChangesShowInTheChosenDisplay()
    {
        QFETCH(bool, graph);
        QFETCH(bool, mini);
        QFETCH(bool, euro);
        QFETCH(bool, date);
        QFETCH(QString, panel);
        QFETCH(QString, timeLabel);
        QFETCH(QString, miniTime);
        QFETCH(QString, dateLabel);
        ModesFixture f;
        DisplayBitmaps bitmaps;
        bitmaps.load();
        f.w.PaintBox1->setBitmaps(&bitmaps);
        ClockSettings s;
        s.GraphStat = graph;
        s.EuroStat = euro;
        s.DateStat = date;
        f.use(s);
        ClockTicker ticker(f.settings.values());
        f.modes->followClock(ticker);
        ticker.startupSample(f.clock.now());
        f.w.PaintBox1->fullRepaint(ticker.reading(), s, false);
        f.modes->setInitialTexts(ticker.reading());
        f.settings.set(&ClockSettings::MiniStat, mini);
        const QString panelBefore = f.w.PaintBox1->shownText();

        ticker.tick(QDateTime(QDate(2026, 3, 15), QTime(0, 0, 0)));
        if (panel.isEmpty())
            QCOMPARE(f.w.PaintBox1->shownText(), panelBefore);
        else
            QCOMPARE(f.w.PaintBox1->shownText(), panel + ", alarm off, announce off");
        QCOMPARE(f.w.TimeLabel->text(), timeLabel);
        QCOMPARE(f.w.MiniTime->text(), miniTime);
        QCOMPARE(f.w.DateLabel->text(), dateLabel);
    }

    void leavingCompactModeAlwaysEndsStayOnTop()
    {
        // OnTop turned off while compact, as the settings dialog may do: the
        // normal window must not keep the compact one's style.
        ModesFixture f;
        f.settings.set(&ClockSettings::OnTop, true);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.modes->makeCompact();
        QVERIFY(f.window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        f.settings.set(&ClockSettings::OnTop, false);
        f.modes->makeNormal({});
        QVERIFY(!f.modes->stayOnTop());
        QVERIFY(!(f.window->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
        // Turned off before entering: compact mode does not stay on top either.
        f.modes->makeCompact();
        QVERIFY(!(f.window->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
    }

    void startup_data()
    {
        QTest::addColumn<bool>("mini");
        QTest::addColumn<bool>("dateStat");
        QTest::newRow("normal, date") << false << true;
        QTest::newRow("compact, no date") << true << false;
    }
    void startup()
    {
        QFETCH(bool, mini);
        QFETCH(bool, dateStat);
        ModesFixture f;
        ClockSettings s;
        s.MiniStat = mini;
        s.DateStat = dateStat;
        s.AlarmStat = true;
        f.use(s);
        f.modes->hideUnusedDisplay(false);
        QVERIFY(f.w.PaintBox1->isHidden());
        f.modes->setInitialTexts(readingAt(9, 5, 0, 5));
        QCOMPARE(f.w.MiniTime->text(), QStringLiteral("0:00"));
        QCOMPARE(f.w.TimeLabel->text(), QStringLiteral("09:05:00"));
        QCOMPARE(f.w.DateLabel->isHidden(), !dateStat);
        QCOMPARE(f.w.DateTextLabel->isHidden(), !dateStat);
        if (dateStat)
            QCOMPARE(f.w.DateLabel->text(), QStringLiteral(" 5"));
        QCOMPARE(f.w.AlarmLabel->text(), QStringLiteral("ALARM ON"));
        QCOMPARE(f.w.AnnounceLabel->text(), QStringLiteral("ANNOUNCE OFF"));

        f.modes->applyStartupMode();
        QCOMPARE(f.settings.values().MiniStat, mini);
        QCOMPARE(f.w.MI_mini->isEnabled(), !mini);
        QCOMPARE(f.w.MI_normal->isEnabled(), mini);
        QCOMPARE(f.w.MiniTime->isHidden(), !mini);
    }

    void timeToldWithState_data()
    {
        QTest::addColumn<bool>("dateStat");
        QTest::addColumn<bool>("graph");
        QTest::addColumn<bool>("euro");
        QTest::addColumn<int>("alarmHour");
        QTest::addColumn<int>("annMin");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("mini");
        // alarmHour -1: the alarm off; annMin 0: the announcement off.
        QTest::newRow("all off") << false << false << true << -1 << 0
                                 << "09:05:00, alarm off, announce off"
                                 << "0:00, alarm off, announce off";
        QTest::newRow("date, alarm in 24-hour form, every 15 minutes")
            << true << false << true << 6 << 15
            << "09:05:00, date 5, alarm on at 6:58, announce every 15 minutes"
            << "0:00, alarm on at 6:58, announce every 15 minutes";
        QTest::newRow("12-hour form, every minute")
            << false << false << false << 18 << 1
            << "09:05:00, alarm on at 6:58 PM, announce every minute"
            << "0:00, alarm on at 6:58 PM, announce every minute";
        QTest::newRow("midnight in 12-hour form")
            << false << false << false << 0 << 0 << "09:05:00, alarm on at 0:58 AM, announce off"
            << "0:00, alarm on at 0:58 AM, announce off";
        QTest::newRow("graphical display: its date is not the text display's")
            << true << true << true << -1 << 0 << "09:05:00, alarm off, announce off"
            << "0:00, alarm off, announce off";
    }
    void timeToldWithState()
    {
        // A screen reader reads the time with what the display shows beside
        // it, as it reads the painted face.
        QFETCH(bool, dateStat);
        QFETCH(bool, graph);
        QFETCH(bool, euro);
        QFETCH(int, alarmHour);
        QFETCH(int, annMin);
        QFETCH(QString, time);
        QFETCH(QString, mini);
        ModesFixture f;
        ClockSettings s;
        s.DateStat = dateStat;
        s.GraphStat = graph;
        s.EuroStat = euro;
        s.AlarmStat = alarmHour >= 0;
        s.AlarmHour = std::max(alarmHour, 0);
        s.AlarmMin = 58;
        s.AnnStat = annMin > 0;
        s.AnnMin = annMin;
        f.use(s);
        const ClockReading reading = readingAt(9, 5, 0, 5);
        f.modes->setInitialTexts(reading);
        f.modes->describeTime(reading);
        const auto name = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        QCOMPARE(name(f.w.TimeLabel), time);
        QCOMPARE(name(f.w.MiniTime), mini);
    }

    void displayChoiceSetsAllThree()
    {
        ModesFixture f;
        f.modes->applyDisplayChoice(true);
        QCOMPARE(f.visible(), (QStringList{"Panel1", "PaintBox1", "AnnounceButton"}));
        f.modes->applyDisplayChoice(false);
        QCOMPARE(f.visible(), (QStringList{"Panel1", "Panel2", "Bevel1", "AnnounceButton"}));
    }

    void setDispFont_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("date");
        QTest::addColumn<int>("labels");
        QTest::newRow("24") << 24 << 18 << 8;
        QTest::newRow("36") << 36 << 30 << 20;
        QTest::newRow("12") << 12 << 18 << 8;
    }
    void setDispFont()
    {
        QFETCH(int, size);
        QFETCH(int, date);
        QFETCH(int, labels);
        ModesFixture f;
        const QFont dateText = f.w.DateTextLabel->font();
        const QFont mini = f.w.MiniTime->font();
        f.settings.set(&ClockSettings::DispFontSize, size);
        f.modes->setDisplayFont();
        QCOMPARE(f.w.TimeLabel->font().pointSize(), size);
        QVERIFY(f.w.TimeLabel->font().bold());
        QCOMPARE(f.w.DateLabel->font().pointSize(), date);
        QCOMPARE(f.w.AlarmLabel->font().pointSize(), labels);
        QCOMPARE(f.w.AnnounceLabel->font().pointSize(), labels);
        QCOMPARE(f.w.DateTextLabel->font(), dateText);
        QCOMPARE(f.w.MiniTime->font(), mini);
        QCOMPARE(f.settings.values().DispFontName, QStringLiteral("MS Sans Serif"));
    }

    void tickTexts()
    {
        ModesFixture f;
        f.modes->showMiniTime(readingAt(21, 5, 0), false);
        QCOMPARE(f.w.MiniTime->text(), QStringLiteral(" 9:05 PM"));
        f.modes->showDateText(readingAt(0, 0, 0, 23));
        QCOMPARE(f.w.DateLabel->text(), QStringLiteral("23"));
    }
};

// The time box as the main window has it: a bold face of the display font,
// the focus line the window gives it, at its place in the text display.
class TestTimeText final : public QObject
{
    Q_OBJECT

    struct Box
    {
        QWidget window;
        TimeText* time = nullptr;
        QList<QRegion> painted;

        Box()
        {
            window.resize(193, 113);
            time = new TimeText(&window);
            time->setGeometry(4, 60, 185, 37);
            QFont f = TextDisplay::displayFont(QStringLiteral("MS Sans Serif"), 24);
            f.setBold(true);
            time->setFont(f);
            time->setFocusPolicy(Qt::TabFocus);
            time->setStyleSheet(
                QStringLiteral("QLabel:focus { border: 1px dotted palette(highlight); }"));
        }
        // What the screen shows of the box now.
        QImage shown() const
        {
            return window.screen()
                ->grabWindow(window.winId(), time->x(), time->y(), time->width(), time->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        }
    };

    class PaintLog final : public QObject
    {
    public:
        explicit PaintLog(QList<QRegion>& into) : m_into(into) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                m_into << static_cast<QPaintEvent*>(e)->region();
            return false;
        }

    private:
        QList<QRegion>& m_into;
    };

private slots:
    void repaintsOnlyWhatChangedAndLooksAsAWholePaint_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("focused");
        // The most of the box's width the change may redraw, in thirds.
        QTest::addColumn<int>("thirds");
        QTest::newRow("a second") << "12:34:56"
                                  << "12:34:57" << false << 1;
        QTest::newRow("a second, focused") << "12:34:56"
                                           << "12:34:57" << true << 1;
        QTest::newRow("a minute") << "12:34:59"
                                  << "12:35:00" << false << 2;
        QTest::newRow("midnight") << "23:59:59"
                                  << "00:00:00" << false << 3;
        QTest::newRow("noon, 12-hour") << "11:59:59 AM"
                                       << "12:00:00 PM" << false << 3;
        QTest::newRow("longer") << "9:59:59 AM"
                                << "10:00:00 AM" << true << 3;
        QTest::newRow("shorter") << "12:59:59 PM"
                                 << "1:00:00 PM" << false << 3;
        QTest::newRow("narrow to wide digit") << "11:11:11"
                                              << "11:11:14" << false << 1;
        QTest::newRow("wide to narrow digit") << "11:11:14"
                                              << "11:11:11" << true << 1;
        // Slanted glyphs reach past their advance into their neighbours.
        QTest::newRow("italic face") << "11:11:17"
                                     << "11:11:11" << false << 1;
        QTest::newRow("italic face, focused") << "10:01:07"
                                              << "10:01:10" << true << 2;
        // Cut off at the box's edges, as a label cuts off what does not fit.
        QTest::newRow("too big for the box") << "23:58:59"
                                             << "23:59:00" << false << 3;
        // Not laid out from single glyphs: drawn whole, as a label would.
        QTest::newRow("another script's digits") << "١٢:٣٤"
                                                 << "١٢:٣٥" << false << 3;
    }

    void repaintsOnlyWhatChangedAndLooksAsAWholePaint()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, focused);
        QFETCH(int, thirds);
        Box box;
        const QByteArray tag(QTest::currentDataTag());
        if (tag.startsWith("italic") || tag.startsWith("too big")) {
            QFont f = box.time->font();
            f.setItalic(tag.startsWith("italic"));
            if (tag.startsWith("too big"))
                f.setPointSize(40);
            box.time->setFont(f);
        }
        box.time->showTime(from);
        box.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box.window));
        if (focused) {
            box.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&box.window));
            box.time->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(box.time->hasFocus());
        }
        QTest::qWait(20);
        const QImage before = box.shown();

        PaintLog log(box.painted);
        box.time->installEventFilter(&log);
        box.time->showTime(to);
        QCOMPARE(box.time->text(), to);
        QTRY_VERIFY(!box.painted.isEmpty());
        const QImage after = box.shown();
        box.time->removeEventFilter(&log);
        QVERIFY(after != before);
        const QRect drawn = box.painted.first().boundingRect();
        QVERIFY2(drawn.width() * 3 <= box.time->width() * thirds,
                 qPrintable(QStringLiteral("drew %1 of %2 pixels across")
                                .arg(drawn.width())
                                .arg(box.time->width())));

        // A whole repaint of the new time shows exactly what the partial one
        // left on the screen.
        box.time->repaint();
        QCOMPARE(after, box.shown());
    }

    void looksLikeAPlainLabel_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("framed");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("as shown") << "09:05:01" << 0 << false << false;
        QTest::newRow("12-hour") << "11:59:59 PM" << 0 << false << false;
        // Neighbours most faces kern: the layout must keep the font's own
        // spacing, not the sum of single glyphs.
        QTest::newRow("kerned pairs") << "AV To:Wa" << 0 << false << false;
        QTest::newRow("another script's digits") << "١٢:٣٤" << 0 << false << false;
        QTest::newRow("too big for the box") << "23:59:59" << 40 << false << false;
        QTest::newRow("framed, indented") << "09:05:01" << 0 << true << false;
        QTest::newRow("disabled") << "09:05:01" << 0 << false << true;
    }

    // The reference is a label that takes no focus: it draws plain text the
    // way a user sees it.
    void looksLikeAPlainLabel()
    {
        QFETCH(QString, time);
        QFETCH(int, points);
        QFETCH(bool, framed);
        QFETCH(bool, disabled);
        Box box;
        if (points > 0) {
            QFont f = box.time->font();
            f.setPointSize(points);
            box.time->setFont(f);
        }
        QLabel plain(&box.window);
        plain.setGeometry(box.time->geometry());
        plain.setFont(box.time->font());
        plain.setStyleSheet(box.time->styleSheet());
        for (QLabel* label : {static_cast<QLabel*>(box.time), &plain}) {
            if (framed) {
                label->setStyleSheet(QString());
                label->setFrameStyle(QFrame::Box | QFrame::Plain);
            }
            label->setEnabled(!disabled);
        }
        box.time->showTime(QStringLiteral("09:05:00"));
        box.time->showTime(time);
        plain.setText(time);
        // As the screen shows them: a label that paints its own background
        // grabs without an alpha channel.
        const auto shown = [](QLabel& label) {
            return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(shown(*box.time), shown(plain));
        QCOMPARE(box.time->text(), plain.text());
    }

    // Focused, the text stays where it was and the box gets the line a
    // focused label of the same style gets.
    void focusedShowsTheLabelsFocusLine()
    {
        Box box;
        QLabel plain(QStringLiteral("09:05:01"), &box.window);
        QLabel focusable(QStringLiteral("09:05:01"), &box.window);
        for (QLabel* label : {&plain, &focusable}) {
            label->setGeometry(box.time->geometry());
            label->setFont(box.time->font());
            label->setStyleSheet(box.time->styleSheet());
        }
        focusable.setFocusPolicy(Qt::TabFocus);
        const QImage unfocused = plain.grab().toImage();
        box.time->showTime(QStringLiteral("09:05:01"));
        box.window.show();
        box.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box.window));
        focusable.setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focusable.hasFocus());
        const QImage line = focusable.grab().toImage();
        box.time->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box.time->hasFocus());
        const QImage shown = box.time->grab().toImage();
        QVERIFY(shown != unfocused);

        // The smoothed line reaches one pixel further in at the right and
        // the bottom.
        const QRect inside = shown.rect().adjusted(1, 1, -2, -2);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QImage& expected = inside.contains(x, y) ? unfocused : line;
                QVERIFY2(shown.pixel(x, y) == expected.pixel(x, y),
                         qPrintable(QStringLiteral("differs at %1,%2").arg(x).arg(y)));
            }
    }

    // A label that takes the focus keeps a text document; laying the time
    // out in it once a second was most of the idle clock's work, and making
    // it at the start loaded the fonts of hidden time boxes.
    void newTimeBuildsNoTextDocument()
    {
        Box box;
        box.time->showTime(QStringLiteral("09:05:00"));
        box.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box.window));
        QCOMPARE(box.time->findChildren<QTextDocument*>(), QList<QTextDocument*>());
        box.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box.window));
        box.time->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box.time->hasFocus());
        for (const QString& time : {QStringLiteral("09:05:01"), QStringLiteral("09:05:02")}) {
            box.time->showTime(time);
            box.time->repaint();
            QCOMPARE(box.time->text(), time);
            const QList<QTextDocument*> documents = box.time->findChildren<QTextDocument*>();
            for (const QTextDocument* document : documents)
                QVERIFY2(
                    !document->toPlainText().contains(time),
                    qPrintable(QStringLiteral("%1 was laid out in a text document").arg(time)));
        }
    }

    void backgroundIsTheWindows_data()
    {
        QTest::addColumn<QString>("under");
        QTest::newRow("plain window") << "";
        QTest::newRow("patterned window") << "pattern";
        QTest::newRow("panel that fills") << "panel";
        QTest::newRow("widget below the time") << "below";
    }

    // However the window and what lies below the time are painted, the box
    // shows there what would show without it.
    void backgroundIsTheWindows()
    {
        QFETCH(QString, under);
        Box box;
        // Its focus line is not what is looked at here.
        box.time->setFocusPolicy(Qt::NoFocus);
        QWidget* below = nullptr;
        if (under == QLatin1String("pattern")) {
            QPalette palette = box.window.palette();
            palette.setBrush(QPalette::Window, QBrush(Qt::darkCyan, Qt::Dense4Pattern));
            box.window.setPalette(palette);
        } else if (under == QLatin1String("panel") || under == QLatin1String("below")) {
            below = new QWidget(&box.window);
            below->setGeometry(0, 50, 193, 60);
            below->setAutoFillBackground(true);
            QPalette palette = below->palette();
            palette.setColor(below->backgroundRole(), Qt::darkRed);
            below->setPalette(palette);
            if (under == QLatin1String("panel")) {
                box.time->setParent(below);
                box.time->move(4, 10);
            } else {
                below->stackUnder(box.time);
            }
        }
        box.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box.window));
        box.time->showTime(QStringLiteral("12:00:00"));
        box.time->showTime(QStringLiteral("12:00:01"));
        QTest::qWait(20);
        const QRect area(box.time->mapTo(&box.window, QPoint()), box.time->size());
        const auto screen = [&] {
            return box.window.screen()
                ->grabWindow(box.window.winId(), area.x(), area.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const QImage shown = screen();
        box.time->setText(QString());
        box.time->repaint();
        const QImage empty = screen();
        box.time->hide();
        box.window.repaint();
        QCOMPARE(screen(), empty);
        QVERIFY(shown != empty);
    }

    void sameTextDrawsNothing()
    {
        Box box;
        QCOMPARE(box.time->changedRect(QStringLiteral("12:00:00"), QStringLiteral("12:00:00")),
                 QRect());
        box.time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(box.time->changedRect(QStringLiteral("12:00:00"), QStringLiteral("12:00:01")),
                 box.time->rect());
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int status = 0;
    {
        TestDisplay t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestDisplayModes t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestTimeText t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "TestDisplay.moc"
