#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>

class DisplayBitmaps;
struct ClockReading;
struct ClockSettings;

// The liquid-crystal clock face. Every draw goes into an off-screen picture
// of the face; only the rectangles a draw changed are refreshed on screen, and
// a paint of the widget just shows that picture.
class LcdPanel final : public QWidget
{
public:
    static constexpr int PanelWidth = 292;
    static constexpr int PanelHeight = 130;

    explicit LcdPanel(QWidget* parent = nullptr);

    // The pictures to draw from; not owned. Without them nothing is drawn.
    void setBitmaps(const DisplayBitmaps* bitmaps);

    // Called at the start of every paint of the panel, before the off-screen
    // picture is shown; it may call fullRepaint, whose result that same
    // paint shows.
    void setBeforePaint(std::function<void()> hook);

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawEntry(int entry, int x, int y);
    void drawHourDigits(const ClockReading& reading, bool euro);
    void drawPair(int tensEntry, int unitsEntry, int x1, int x2, int y);
    void resetImage(int scale);
    int wantedScale() const;

    const DisplayBitmaps* m_bitmaps = nullptr;
    std::function<void()> m_beforePaint;
    QImage m_image;
    int m_scale = 1;
    int m_pinnedScale = 0;
    bool m_inPaint = false;
};
