#pragma once

#include "display/FontGlyphs.h"

#include <QLabel>

#include <memory>

// The time of the text display. It is a label in every way a user or a
// screen reader meets it, but a new time repaints only the glyphs that
// changed: once a second that is one digit, not the whole box. Its glyphs
// come from the font's characters, each measured once, so a new time needs
// no shaping and no text layout.
class TimeText final : public QLabel
{
    Q_OBJECT
public:
    explicit TimeText(QWidget* parent = nullptr);
    ~TimeText() override;

    void showTime(const QString& text);

    // What assistive tools are told after the time, when not empty.
    void setStateText(const QString& state);
    QString stateText() const { return m_stateText; }

    // The part of the widget that must be drawn again when its text goes
    // from one to the other: empty when they are equal, the whole widget when
    // the text does not stay in place (not left-aligned, wrapped, rich, or
    // shaped as a whole).
    QRect changedRect(const QString& from, const QString& to);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A text laid out where this label draws it, in widget coordinates; not
    // plain when it must be drawn as a text layout draws it.
    struct Placed
    {
        bool plain = false;
        bool clipped = false;
        FontGlyphs::Line line;
    };

    // What a placement depends on besides the font.
    struct Setting
    {
        QString text;
        QRect contents;
        Qt::Alignment alignment;
        int indent = 0;
        int margin = 0;
        bool wordWrap = false;
        bool enabled = false;
        Qt::LayoutDirection direction = Qt::LeftToRight;

        bool operator==(const Setting&) const = default;
    };

    void takeText(const QString& text);
    template <class F> void asLabelWithoutFocus(F&& f);
    Setting settingFor(const QString& text) const;
    Placed place(const QString& text);
    // The shown text's placement, kept from one tick to the next.
    const Placed& placedNow();
    // Behind the time lies only the window's plain background, which this
    // label then fills itself: the window and the panel below need not
    // paint behind each new digit.
    void followBackground();
    bool backgroundIsPlain() const;
    QRect changedBetween(const Placed& from, const Placed& to);
    QRectF inkAt(const Placed& placed, qsizetype i);
    // Where the text goes: the contents less the margin and the indent.
    QRect textRect() const;
    void drawAsLabel(QPainter& painter);

    QString m_stateText;
    std::unique_ptr<FontGlyphs> m_glyphs;
    Setting m_placedSetting;
    Placed m_placed;
    bool m_placedValid = false;
};
