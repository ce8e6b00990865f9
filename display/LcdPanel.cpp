#include "display/LcdPanel.h"

#include "clock/ClockReading.h"
#include "clock/HourForm.h"
#include "display/DisplayBitmaps.h"
#include "display/LcdPanelAccessible.h"
#include "settings_store/ClockSettings.h"

#include <QAccessible>

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// Places on the face, top-left corners in panel pixels.
constexpr QPoint BackgroundAt(1, 1);
constexpr QPoint BellAt(22, 22);
constexpr QPoint AnnounceAt(46, 28);
constexpr QPoint DateSignAt(128, 21);
constexpr int PairTensX = 156;
constexpr int PairUnitsX = 176;
constexpr int DateY = 20;
constexpr int SecondsY = 72;
constexpr QPoint AmAt(158, 60);
constexpr QPoint PmAt(178, 60);
constexpr int BigY = 58;
constexpr int HourTensX = 20;
constexpr int HourUnitsX = 50;
constexpr QPoint ColonAt(79, 68);
constexpr int MinuteTensX = 89;
constexpr int MinuteUnitsX = 119;
constexpr int SlotY = 105;

int slotX(int weekDay)
{
    return 26 * (weekDay - 1) + 20;
}

bool validWeekDay(int weekDay)
{
    return weekDay >= 1 && weekDay <= 7;
}

} // namespace

LcdPanel::LcdPanel(QWidget* parent) : QWidget(parent)
{
    // Every pixel comes from the off-screen picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(PanelWidth, PanelHeight);
    resetImage(1);
    LcdPanelAccessible::install();
    // Reachable with Tab, so that a screen reader can read the time.
    setFocusPolicy(Qt::TabFocus);
}

void LcdPanel::setBitmaps(const DisplayBitmaps* bitmaps)
{
    m_bitmaps = bitmaps;
}

QSize LcdPanel::sizeHint() const
{
    return {PanelWidth, PanelHeight};
}

void LcdPanel::setRenderScale(int scale)
{
    m_pinnedScale = std::max(0, scale);
    if (wantedScale() != m_scale)
        resetImage(wantedScale());
}

int LcdPanel::wantedScale() const
{
    if (m_pinnedScale > 0)
        return m_pinnedScale;
    return std::max(1, static_cast<int>(std::ceil(devicePixelRatioF() - 0.01)));
}

void LcdPanel::resetImage(int scale)
{
    // Keep what was shown, enlarged, until the next full repaint redraws it
    // sharply at the new scale.
    QImage next(QSize(PanelWidth, PanelHeight) * scale, QImage::Format_RGB32);
    if (m_image.isNull()) {
        next.fill(palette().color(QPalette::Window));
    } else {
        next = m_image.scaled(next.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    m_image = next;
    m_image.setDevicePixelRatio(scale);
    m_scale = scale;
    if (!m_inPaint)
        update();
}

void LcdPanel::drawEntry(int entry, int x, int y)
{
    if (!m_bitmaps)
        return;
    const QImage& plain = m_bitmaps->image(entry);
    if (plain.isNull())
        return;
    const QRect target(QPoint(x, y), plain.size());
    const QImage& dense = m_bitmaps->image2x(entry);
    {
        QPainter p(&m_image);
        // Whole-factor scaling without smoothing keeps the edges crisp; the
        // double-size picture serves every even scale.
        const bool useDense = !dense.isNull() && m_scale % 2 == 0;
        const QImage& src = useDense ? dense : plain;
        const QRect device(target.topLeft() * m_scale, target.size() * m_scale);
        p.resetTransform();
        p.scale(1.0 / m_scale, 1.0 / m_scale);
        p.drawImage(device, src);
    }
    if (!m_inPaint)
        update(target.intersected(rect()));
}

void LcdPanel::drawPair(int tensEntry, int unitsEntry, int x1, int x2, int y)
{
    drawEntry(tensEntry, x1, y);
    drawEntry(unitsEntry, x2, y);
}

void LcdPanel::drawHourDigits(const ClockReading& reading, bool euro)
{
    const int hour = HourForm::shownHour(reading.Hour, euro);
    m_shown.hour = hour;
    int tens = DisplayBitmaps::BigBlank;
    if (euro && hour >= 10)
        tens = DisplayBitmaps::bigDigit(hour / 10);
    else if (!euro && hour >= 10)
        tens = DisplayBitmaps::bigDigit(1);
    drawPair(tens, DisplayBitmaps::bigDigit(hour % 10), HourTensX, HourUnitsX, BigY);
}

void LcdPanel::fullRepaint(const ClockReading& reading, const ClockSettings& settings,
                           bool trayHidden)
{
    if (!settings.GraphStat || trayHidden)
        return;
    drawEntry(DisplayBitmaps::Background, BackgroundAt.x(), BackgroundAt.y());
    m_shown = Shown{};
    m_shown.drawn = true;
    // The words change once, when the whole face is drawn.
    m_fullDraw = true;
    m_shown.bell = settings.AlarmStat;
    m_shown.announce = settings.AnnStat;
    if (settings.AlarmStat)
        drawEntry(DisplayBitmaps::Bell, BellAt.x(), BellAt.y());
    if (settings.AnnStat)
        drawEntry(DisplayBitmaps::AnnounceSign, AnnounceAt.x(), AnnounceAt.y());
    if (!settings.EuroStat) {
        m_shown.amPm = reading.IsPM ? 2 : 1;
        if (reading.IsPM)
            drawEntry(DisplayBitmaps::PmSign, PmAt.x(), PmAt.y());
        else
            drawEntry(DisplayBitmaps::AmSign, AmAt.x(), AmAt.y());
    }
    drawHourDigits(reading, settings.EuroStat);
    drawEntry(DisplayBitmaps::Colon, ColonAt.x(), ColonAt.y());
    minutesDraw(reading);
    secondsDraw(reading);
    if (validWeekDay(reading.WeekDay)) {
        drawEntry(DisplayBitmaps::dayLabel(reading.WeekDay), slotX(reading.WeekDay), SlotY);
        m_shown.weekDay = reading.WeekDay;
    }
    if (settings.DateStat) {
        m_shown.day = reading.Day;
        drawEntry(DisplayBitmaps::DateSign, DateSignAt.x(), DateSignAt.y());
        if (reading.Day >= 10)
            drawEntry(DisplayBitmaps::smallDigit(reading.Day / 10 % 10), PairTensX, DateY);
        drawEntry(DisplayBitmaps::smallDigit(reading.Day % 10), PairUnitsX, DateY);
    }
    m_fullDraw = false;
    shownChanged();
}

void LcdPanel::secondsDraw(const ClockReading& reading)
{
    drawPair(DisplayBitmaps::smallDigit(reading.Second / 10 % 10),
             DisplayBitmaps::smallDigit(reading.Second % 10), PairTensX, PairUnitsX, SecondsY);
    m_shown.second = reading.Second;
    shownChanged();
}

void LcdPanel::minutesDraw(const ClockReading& reading)
{
    drawPair(DisplayBitmaps::bigDigit(reading.Minute / 10 % 10),
             DisplayBitmaps::bigDigit(reading.Minute % 10), MinuteTensX, MinuteUnitsX, BigY);
    m_shown.minute = reading.Minute;
    shownChanged();
}

void LcdPanel::hoursDraw(const ClockReading& reading, bool euro)
{
    drawHourDigits(reading, euro);
    shownChanged();
}

void LcdPanel::amPmDraw(const ClockReading& reading)
{
    // The blank is wider than the signs, so the sign that stays is drawn last.
    if (reading.IsPM) {
        drawEntry(DisplayBitmaps::SlotBlank, AmAt.x(), AmAt.y());
        drawEntry(DisplayBitmaps::PmSign, PmAt.x(), PmAt.y());
    } else {
        drawEntry(DisplayBitmaps::SlotBlank, PmAt.x(), PmAt.y());
        drawEntry(DisplayBitmaps::AmSign, AmAt.x(), AmAt.y());
    }
    m_shown.amPm = reading.IsPM ? 2 : 1;
    shownChanged();
}

void LcdPanel::weekDayDraw(int weekDay, int prevWeekDay)
{
    if (validWeekDay(weekDay))
        drawEntry(DisplayBitmaps::dayLabel(weekDay), slotX(weekDay), SlotY);
    if (validWeekDay(prevWeekDay) && prevWeekDay != weekDay)
        drawEntry(DisplayBitmaps::SlotBlank, slotX(prevWeekDay), SlotY);
    m_shown.weekDay = validWeekDay(weekDay) ? weekDay : 0;
    shownChanged();
}

void LcdPanel::dateDraw(const ClockReading& reading)
{
    drawEntry(DisplayBitmaps::DateSign, DateSignAt.x(), DateSignAt.y());
    const int tens = reading.Day / 10 % 10;
    drawPair(tens == 0 ? DisplayBitmaps::SmallBlank : DisplayBitmaps::smallDigit(tens),
             DisplayBitmaps::smallDigit(reading.Day % 10), PairTensX, PairUnitsX, DateY);
    m_shown.day = reading.Day;
    shownChanged();
}

QString LcdPanel::shownText() const
{
    return m_shownText;
}

void LcdPanel::shownChanged()
{
    if (m_fullDraw)
        return;
    // Partial draws before the first full one leave gaps on the face: say
    // nothing until it is whole.
    QString text;
    if (m_bitmaps && m_shown.drawn && m_shown.hour >= 0 && m_shown.minute >= 0) {
        static const char* const dayNames[] = {QT_TR_NOOP("Sunday"),   QT_TR_NOOP("Monday"),
                                               QT_TR_NOOP("Tuesday"),  QT_TR_NOOP("Wednesday"),
                                               QT_TR_NOOP("Thursday"), QT_TR_NOOP("Friday"),
                                               QT_TR_NOOP("Saturday")};
        text =
            QStringLiteral("%1:%2").arg(m_shown.hour).arg(m_shown.minute, 2, 10, QLatin1Char('0'));
        if (m_shown.second >= 0)
            text += QStringLiteral(":%1").arg(m_shown.second, 2, 10, QLatin1Char('0'));
        if (m_shown.amPm != 0)
            text += m_shown.amPm == 2 ? QStringLiteral(" PM") : QStringLiteral(" AM");
        if (validWeekDay(m_shown.weekDay))
            text += QStringLiteral(", ") + tr(dayNames[m_shown.weekDay - 1]);
        if (m_shown.day > 0)
            text += tr(", date %1").arg(m_shown.day);
        text += m_shown.bell ? tr(", alarm on") : tr(", alarm off");
        text += m_shown.announce ? tr(", announce on") : tr(", announce off");
    }
    if (text == m_shownText)
        return;
    m_shownText = text;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void LcdPanel::paintEvent(QPaintEvent* event)
{
    m_inPaint = true;
    if (wantedScale() != m_scale)
        resetImage(wantedScale());
    m_inPaint = false;
    QPainter p(this);
    p.drawImage(event->rect(), m_image,
                QRect(event->rect().topLeft() * m_scale, event->rect().size() * m_scale));
    if (hasFocus()) {
        // Where the keyboard is, for those who also look.
        QPen pen(palette().color(QPalette::Highlight), 1, Qt::DotLine);
        p.setPen(pen);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void LcdPanel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void LcdPanel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
