#include "dialogs/UpDownButtons.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

UpDownButtons::UpDownButtons(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    // Like the native control, the buttons never take the focus from the edit.
    setFocusPolicy(Qt::NoFocus);
    m_up->setObjectName(QStringLiteral("UpButton"));
    m_down->setObjectName(QStringLiteral("DownButton"));
    for (QToolButton* button : {m_up, m_down}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
    placeButtons();
}

void UpDownButtons::setBuddy(QLineEdit* edit)
{
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = edit;
    if (m_buddy)
        m_buddy->installEventFilter(this);
}

void UpDownButtons::setArrowNames(const QString& subject)
{
    setAccessibleName(subject + QStringLiteral(" arrows"));
    m_up->setAccessibleName(subject + QStringLiteral(" up"));
    m_down->setAccessibleName(subject + QStringLiteral(" down"));
}

void UpDownButtons::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    m_position = std::clamp(m_position, m_minimum, m_maximum);
}

void UpDownButtons::setIncrement(int increment)
{
    m_increment = increment;
}

void UpDownButtons::setPosition(int position)
{
    m_position = std::clamp(position, m_minimum, m_maximum);
}

void UpDownButtons::stepBy(int steps)
{
    qint64 from = m_position;
    if (m_buddy) {
        bool ok = false;
        const int shown = m_buddy->text().toInt(&ok);
        if (ok)
            from = shown;
    }
    const qint64 to = from + qint64(steps) * m_increment;
    m_position = int(std::clamp<qint64>(to, m_minimum, m_maximum));
    if (m_buddy)
        m_buddy->setText(QString::number(m_position));
}

bool UpDownButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            if (isEnabled())
                stepBy(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDownButtons::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void UpDownButtons::placeButtons()
{
    const int upHeight = height() / 2;
    m_up->setGeometry(0, 0, width(), upHeight);
    m_down->setGeometry(0, upHeight, width(), height() - upHeight);
}
