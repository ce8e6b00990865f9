#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A pair of arrow buttons that step the integer shown in a buddy edit.
// The edit's text is the value: nothing is rewritten until an arrow is used,
// so a value outside the range or off the step grid survives untouched. Each
// step starts from the edit's value, moves by the increment, stops at the
// limits (no wrap-around) and writes plain decimal digits back.
class UpDownButtons final : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownButtons(QWidget* parent = nullptr);

    // The Up and Down keys in the edit drive the buttons as well.
    void setBuddy(QLineEdit* edit);
    void setRange(int minimum, int maximum);
    void setIncrement(int increment);
    void setPosition(int position);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int increment() const { return m_increment; }
    int position() const { return m_position; }

    // Names the arrows for assistive tools after what they change:
    // "Hour" gives "Hour up" and "Hour down".
    void setArrowNames(const QString& subject);

    // Moves by steps increments (negative: down).
    void stepBy(int steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeButtons();

    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    QLineEdit* m_buddy = nullptr;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_increment = 1;
    int m_position = 0;
};
