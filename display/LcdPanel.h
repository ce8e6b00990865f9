#pragma once

#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>

class DisplayBitmaps;
struct ClockReading;
struct ClockSettings;

// The liquid-crystal clock face. Every draw goes into an off-screen picture
// of the face; only the rectangles a draw changed are refreshed on screen, and
// a paint of the widget just shows that picture.
class LcdPanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PanelWidth = 292;
    static constexpr int PanelHeight = 130;

    explicit LcdPanel(QWidget* parent = nullptr);

    // The pictures to draw from; not owned. Without them nothing is drawn.
    void setBitmaps(const DisplayBitmaps* bitmaps);
    const DisplayBitmaps* bitmaps() const { return m_bitmaps; }

    void fullRepaint(const ClockReading& reading, const ClockSettings& settings, bool trayHidden);
    void secondsDraw(const ClockReading& reading);
    void minutesDraw(const ClockReading& reading);
    void hoursDraw(const ClockReading& reading, bool euro);
    void amPmDraw(const ClockReading& reading);
    void weekDayDraw(int weekDay, int prevWeekDay);
    void dateDraw(const ClockReading& reading);

    // The off-screen picture, at renderScale() device pixels per panel pixel.
    const QImage& image() const { return m_image; }
    int renderScale() const { return m_scale; }
    // Pins the scale (1, 2, ...); 0 follows the screen's pixel ratio.
    void setRenderScale(int scale);

    QSize sizeHint() const override;

    // What the face shows, in words, for a screen reader: "9:05:30 AM,
    // Tuesday, date 5, alarm on, announce off". Empty before the first full
    // draw and without pictures.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void drawEntry(int entry, int x, int y);
    void drawHourDigits(const ClockReading& reading, bool euro);
    void drawPair(int tensEntry, int unitsEntry, int x1, int x2, int y);
    void resetImage(int scale);
    int wantedScale() const;

    // Tells assistive tools when the words for the face have changed.
    void shownChanged();

    // The fields as last drawn; -1 or 0 where nothing is drawn.
    struct Shown
    {
        bool drawn = false;
        int hour = -1;
        int minute = -1;
        int second = -1;
        int amPm = 0; // 0 none, 1 AM, 2 PM
        int weekDay = 0;
        int day = 0;
        bool bell = false;
        bool announce = false;
    };

    const DisplayBitmaps* m_bitmaps = nullptr;
    Shown m_shown;
    QString m_shownText;
    bool m_fullDraw = false;
    QImage m_image;
    int m_scale = 1;
    int m_pinnedScale = 0;
    bool m_inPaint = false;
};
