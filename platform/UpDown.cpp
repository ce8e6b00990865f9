#include "platform/UpDown.h"

#include "platform/UpDownAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace {
constexpr const char* BuddyOf = "polyhoraUpDown";
}

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)),
      m_reader([](const QString& text) -> std::optional<int> {
          bool ok = false;
          const int n = text.toInt(&ok);
          return ok ? std::optional(n) : std::nullopt;
      })
{
    // Like the native control, the arrows never take the focus from the edit.
    setFocusPolicy(Qt::NoFocus);
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
    placeButtons();
    UpDownAccessible::install();
}

UpDown* UpDown::of(const QObject* edit)
{
    return edit ? edit->property(BuddyOf).value<UpDown*>() : nullptr;
}

void UpDown::setBuddy(QLineEdit* edit)
{
    if (m_buddy) {
        m_buddy->removeEventFilter(this);
        m_buddy->setProperty(BuddyOf, QVariant());
    }
    m_buddy = edit;
    if (!m_buddy)
        return;
    m_buddy->installEventFilter(this);
    m_buddy->setProperty(BuddyOf, QVariant::fromValue(this));
    setEnabled(m_buddy->isEnabled());
    describe();
    // An interface made for the edit before it had arrows is dropped, so that
    // the next query builds the spin button.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(m_buddy);
        old && !old->valueInterface())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

void UpDown::setReader(Reader reader)
{
    m_reader = std::move(reader);
}

void UpDown::setMinimumDigits(int digits)
{
    m_digits = std::max(1, digits);
}

void UpDown::setSubject(const QString& subject)
{
    m_subject = subject;
    describe();
}

void UpDown::describe()
{
    if (!m_buddy)
        return;
    // A stock spin box tells nothing of its limits; a screen reader user
    // would otherwise learn them only from the messages of a wrong entry.
    const QString range = tr("%1 to %2").arg(m_minimum).arg(m_maximum);
    m_buddy->setAccessibleDescription(m_subject.isEmpty() ? range
                                                          : tr("%1, %2").arg(m_subject, range));
}

void UpDown::setArrowNames(const QString& subject)
{
    setAccessibleName(tr("%1 arrows").arg(subject));
    m_up->setAccessibleName(tr("%1 up").arg(subject));
    m_down->setAccessibleName(tr("%1 down").arg(subject));
}

void UpDown::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    m_position = std::clamp(m_position, m_minimum, m_maximum);
    describe();
}

void UpDown::setIncrement(int increment)
{
    m_increment = increment;
}

void UpDown::setPosition(int position)
{
    m_position = std::clamp(position, m_minimum, m_maximum);
    writePosition();
}

int UpDown::value() const
{
    if (m_buddy)
        if (const std::optional<int> shown = m_reader(m_buddy->text()))
            return *shown;
    return m_position;
}

void UpDown::stepBy(int steps)
{
    // The edit may have been typed into since the last step: go on from what
    // it shows when that is a number.
    const qint64 to = qint64(value()) + qint64(steps) * m_increment;
    m_position = int(std::clamp<qint64>(to, m_minimum, m_maximum));
    writePosition();
    if (m_buddy) {
        QAccessibleValueChangeEvent event(m_buddy, m_position);
        QAccessible::updateAccessibility(&event);
    }
    emit clicked(steps > 0 ? Button::Up : Button::Down);
}

void UpDown::writePosition()
{
    if (!m_buddy)
        return;
    const QString text = QStringLiteral("%1").arg(m_position, m_digits, 10, QLatin1Char('0'));
    if (m_buddy->text() == text)
        return;
    // A number that was wholly selected stays so, as in a spin box.
    const bool allSelected =
        m_buddy->hasSelectedText() && m_buddy->selectedText() == m_buddy->text();
    m_buddy->setText(text);
    if (allSelected)
        m_buddy->selectAll();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_buddy) {
        if (event->type() == QEvent::EnabledChange) {
            setEnabled(m_buddy->isEnabled());
        } else if (event->type() == QEvent::KeyPress && isEnabled()) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
                stepBy(1);
                return true;
            case Qt::Key_Down:
                stepBy(-1);
                return true;
            case Qt::Key_PageUp:
                stepBy(PageSteps);
                return true;
            case Qt::Key_PageDown:
                stepBy(-PageSteps);
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void UpDown::placeButtons()
{
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}
