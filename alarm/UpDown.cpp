#include "alarm/UpDown.h"

#include "alarm/NumberText.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { step(Button::Up); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(Button::Down); });
}

void UpDown::setAssociate(QLineEdit* edit)
{
    if (m_edit)
        m_edit->removeEventFilter(this);
    m_edit = edit;
    if (m_edit) {
        m_edit->installEventFilter(this);
        setEnabled(m_edit->isEnabled());
    }
}

void UpDown::setArrowNames(const QString& subject)
{
    setAccessibleName(subject + QStringLiteral(" arrows"));
    m_up->setAccessibleName(subject + QStringLiteral(" up"));
    m_down->setAccessibleName(subject + QStringLiteral(" down"));
}

void UpDown::setRange(int minimum, int maximum)
{
    m_min = minimum;
    m_max = std::max(minimum, maximum);
    m_position = std::clamp(m_position, m_min, m_max);
}

void UpDown::setPosition(int position)
{
    m_position = std::clamp(position, m_min, m_max);
    writePosition();
}

void UpDown::step(Button button)
{
    // The edit may have been typed into since the last step: go on from
    // what it shows when that is a number.
    if (m_edit) {
        const NumberReading shown = readNumber(m_edit->text());
        if (shown.numeric)
            m_position = std::clamp(shown.value, m_min, m_max);
    }
    const int next = m_position + (button == Button::Up ? 1 : -1);
    m_position = std::clamp(next, m_min, m_max);
    writePosition();
    emit clicked(button);
}

void UpDown::writePosition()
{
    if (!m_edit)
        return;
    const QString text = QString::number(m_position);
    if (m_edit->text() != text)
        m_edit->setText(text);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::EnabledChange) {
            setEnabled(m_edit->isEnabled());
        } else if (event->type() == QEvent::KeyPress && isEnabled()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                step(key == Qt::Key_Up ? Button::Up : Button::Down);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}
