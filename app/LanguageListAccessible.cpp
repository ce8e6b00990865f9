#include "app/LanguageListAccessible.h"

#include "app/LanguageList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalBlocker>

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
        // The closed list's items show the choice too. Quietly: a list view
        // reports a new current item as focused, and the focus is on the
        // combo box.
        if (QAbstractItemView* view = list->view(); view && !view->isVisible()) {
            const QSignalBlocker quiet(view->selectionModel());
            view->selectionModel()->setCurrentIndex(
                list->model()->index(list->currentIndex(), list->modelColumn()),
                QItemSelectionModel::ClearAndSelect);
        }
        const QString now = list->currentText();
        if (now == *shown)
            return;
        // Reported as new selected text, which a screen reader speaks for the
        // control that has the focus; Qt's own notice of a new choice it
        // takes for a repeat of the label. The removal of the old text is
        // not reported: it would be read out as "selection deleted".
        *shown = now;
        // A choice from the open list is read out as the focus comes back.
        if (auto* languages = qobject_cast<LanguageList*>(list);
            now.isEmpty() || (languages && languages->closingPopup()))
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

int LanguageListAccessible::childCount() const
{
    return list()->view() ? 1 : 0;
}

QAccessibleInterface* LanguageListAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
}

int LanguageListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child && child->object() == list()->view() ? 0 : -1;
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
