#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A pair of arrow buttons attached to an edit. Its position lives in the
// edit as a plain decimal number: each arrow writes the new position there
// as typing would, so the edit's change handler runs. It stops at its
// limits, follows the edit's enabled state and answers the Up and Down keys
// pressed in the edit.
class UpDown final : public QWidget
{
    Q_OBJECT
public:
    enum class Button
    {
        Up,
        Down
    };

    explicit UpDown(QWidget* parent = nullptr);

    void setAssociate(QLineEdit* edit);
    QLineEdit* associate() const { return m_edit; }

    // The position is brought into the new range.
    void setRange(int minimum, int maximum);
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }

    // Within the range; written into the edit.
    void setPosition(int position);
    int position() const { return m_position; }

    // Names the arrows for assistive tools after what they change:
    // "Hour" gives "Hour up" and "Hour down".
    void setArrowNames(const QString& subject);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    // An arrow was used, after the edit got the new position.
    void clicked(UpDown::Button button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(Button button);
    void writePosition();

    QToolButton* m_up;
    QToolButton* m_down;
    QLineEdit* m_edit = nullptr;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
};
