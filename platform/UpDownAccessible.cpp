#include "platform/UpDownAccessible.h"

#include "platform/UpDown.h"

#include <QLineEdit>

#include <algorithm>

namespace {

QAccessibleInterface* editFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLineEdit") && UpDown::of(object))
        return new UpDownAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

} // namespace

UpDownAccessible::UpDownAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::SpinBox)
{}

void UpDownAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&editFactory);
        return true;
    }();
    (void)installed;
}

QLineEdit* UpDownAccessible::edit() const
{
    return static_cast<QLineEdit*>(widget());
}

UpDown* UpDownAccessible::arrows() const
{
    return UpDown::of(edit());
}

void* UpDownAccessible::interface_cast(QAccessible::InterfaceType t)
{
    switch (t) {
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
    case QAccessible::ValueInterface:
        return arrows() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    default:
        return QAccessibleWidget::interface_cast(t);
    }
}

QAccessible::State UpDownAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !edit()->isReadOnly();
    s.readOnly = edit()->isReadOnly();
    s.selectableText = true;
    return s;
}

QString UpDownAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return edit()->text();
    return QAccessibleWidget::text(t);
}

// The edit selects its number whenever the focus comes by Tab and after each
// step, and drops the selection when the focus leaves, as a spin box does. A
// stock spin box keeps that selection to its inner edit, out of a screen
// reader's sight; told here, it would be spoken as "selected" on entering the
// field and as "unselected" on leaving it and between steps. So no selection
// is told: what the user hears is the number.
void UpDownAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

int UpDownAccessible::selectionCount() const
{
    return 0;
}

void UpDownAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void UpDownAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void UpDownAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int UpDownAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void UpDownAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

QString UpDownAccessible::text(int startOffset, int endOffset) const
{
    const QString all = edit()->text();
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int UpDownAccessible::characterCount() const
{
    return int(edit()->text().size());
}

QRect UpDownAccessible::characterRect(int) const
{
    return {};
}

int UpDownAccessible::offsetAtPoint(const QPoint& point) const
{
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

QString UpDownAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    (void)offset;
    return {};
}

void UpDownAccessible::edited(const QString& text)
{
    if (!edit()->isReadOnly())
        edit()->setText(text);
}

void UpDownAccessible::deleteText(int startOffset, int endOffset)
{
    QString t = edit()->text();
    edited(t.remove(startOffset, endOffset - startOffset));
}

void UpDownAccessible::insertText(int offset, const QString& text)
{
    QString t = edit()->text();
    edited(t.insert(offset, text));
}

void UpDownAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    QString t = edit()->text();
    edited(t.replace(startOffset, endOffset - startOffset, text));
}

QVariant UpDownAccessible::currentValue() const
{
    return arrows() ? QVariant(arrows()->value()) : QVariant();
}

void UpDownAccessible::setCurrentValue(const QVariant& value)
{
    if (UpDown* a = arrows(); a && a->isEnabled())
        a->setPosition(value.toInt());
}

QVariant UpDownAccessible::maximumValue() const
{
    return arrows() ? QVariant(arrows()->maximum()) : QVariant();
}

QVariant UpDownAccessible::minimumValue() const
{
    return arrows() ? QVariant(arrows()->minimum()) : QVariant();
}

QVariant UpDownAccessible::minimumStepSize() const
{
    return arrows() ? QVariant(arrows()->increment()) : QVariant();
}
