#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QToolButton;

// A pair of arrow buttons attached to an edit, the edit holding the number.
// Each step starts from the number the edit shows (as the dialog reads its
// fields), moves by the increment, stops at the limits (no wrap-around) and
// writes the number back in its shown form in one change, as typing would,
// so the edit's change handler runs once. The Up and Down keys in the edit
// step by one increment, Page Up and Page Down by ten, as in a spin box. The
// arrows follow the edit's enabled state and never take the focus.
//
// For assistive tools the edit with its arrows is one spin button: its value,
// limits and step are the edit's, its description names the range, and every
// step reports the new value.
class UpDown final : public QWidget
{
    Q_OBJECT
public:
    enum class Button
    {
        Up,
        Down
    };
    // The number a text stands for, or none for text that is no number.
    using Reader = std::function<std::optional<int>(const QString&)>;

    explicit UpDown(QWidget* parent = nullptr);

    void setBuddy(QLineEdit* edit);
    QLineEdit* buddy() const { return m_buddy; }
    // Plain decimal digits with an optional sign unless another is set.
    void setReader(Reader reader);
    // Numbers are written with at least this many digits, zeros in front.
    void setMinimumDigits(int digits);
    // What the number is, for assistive tools; the edit's description is
    // this and the range ("Minutes between announcements, 1 to 60"), or the
    // range alone.
    void setSubject(const QString& subject);

    // The position is brought into the new range.
    void setRange(int minimum, int maximum);
    void setIncrement(int increment);
    // Within the range; written into the edit.
    void setPosition(int position);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int increment() const { return m_increment; }
    int position() const { return m_position; }
    // The edit's number when it shows one, else the last position.
    int value() const;

    // Names the arrows for assistive tools after what they change:
    // "Hour" gives "Hour up" and "Hour down".
    void setArrowNames(const QString& subject);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

    // Moves by steps increments (negative: down).
    void stepBy(int steps);
    // Increments in one step of Page Up or Page Down.
    static constexpr int PageSteps = 10;

    // The arrows that belong to an edit, if any.
    static UpDown* of(const QObject* edit);

signals:
    // A step was made by an arrow or a key, after the edit got the number.
    void clicked(UpDown::Button button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void writePosition();
    void placeButtons();
    void describe();

    QToolButton* m_up;
    QToolButton* m_down;
    QLineEdit* m_buddy = nullptr;
    Reader m_reader;
    QString m_subject;
    int m_digits = 1;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_increment = 1;
    int m_position = 0;
};
