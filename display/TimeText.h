#pragma once

#include <QLabel>

// The time of the text display. It is a label in every way a user or a
// screen reader meets it, but a new time repaints only the characters that
// changed: once a second that is one digit, not the whole box.
class TimeText final : public QLabel
{
    Q_OBJECT
public:
    explicit TimeText(QWidget* parent = nullptr);

    void showTime(const QString& text);

    // What assistive tools are told after the time, when not empty.
    void setStateText(const QString& state);
    QString stateText() const { return m_stateText; }

    // The part of the widget that must be drawn again when its text goes
    // from one to the other: empty when they are equal, the whole widget when
    // the text does not stay in place (not left-aligned, wrapped, rich).
    QRect changedRect(const QString& from, const QString& to) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the text goes: the contents less the margin and the indent.
    QRect textRect() const;

    QString m_stateText;
};
