#include "app/LanguageListAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

constexpr const char* Marker = "polyhoraLanguageList";

QAccessibleInterface* listFactory(const QString&, QObject* object)
{
    if (auto* list = qobject_cast<QComboBox*>(object); list && list->property(Marker).toBool())
        return new LanguageListAccessible(list);
    return nullptr;
}

} // namespace

LanguageListAccessible::LanguageListAccessible(QComboBox* list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{}

void LanguageListAccessible::install(QComboBox* list)
{
    static const bool installed = [] {
        QAccessible::installFactory(&listFactory);
        return true;
    }();
    (void)installed;
    list->setProperty(Marker, true);
    // An interface Qt made before this one is dropped, so that the next query
    // builds this one.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(list);
        old && !dynamic_cast<LanguageListAccessible*>(old))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    auto shown = std::make_shared<QString>(list->currentText());
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list, shown] {
        const QString now = list->currentText();
        if (now == *shown)
            return;
        // Reported as new selected text, which a screen reader speaks for the
        // control that has the focus; Qt's own notice of a new choice it
        // takes for a repeat of the label. The removal of the old text is
        // not reported: it would be read out as "selection deleted".
        *shown = now;
        if (now.isEmpty())
            return;
        QAccessibleTextInsertEvent event(list, 0, now);
        QAccessible::updateAccessibility(&event);
    });
}

QComboBox* LanguageListAccessible::list() const
{
    return static_cast<QComboBox*>(widget());
}

QString LanguageListAccessible::chosen() const
{
    return list()->currentText();
}

void* LanguageListAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::State LanguageListAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = list()->view() && list()->view()->isVisible();
    return s;
}

QString LanguageListAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return chosen();
    return QAccessibleWidget::text(t);
}

QStringList LanguageListAccessible::actionNames() const
{
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
}

void LanguageListAccessible::doAction(const QString& actionName)
{
    if (actionName == showMenuAction())
        list()->showPopup();
    else
        QAccessibleWidget::doAction(actionName);
}

int LanguageListAccessible::selectionCount() const
{
    return chosen().isEmpty() ? 0 : 1;
}

void LanguageListAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
}

QString LanguageListAccessible::text(int startOffset, int endOffset) const
{
    const QString all = chosen();
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int LanguageListAccessible::characterCount() const
{
    return int(chosen().size());
}

QString LanguageListAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}
