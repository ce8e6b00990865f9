#include "app/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr const char* RoleProperty = "polyhoraAccessibleRole";

QAccessibleInterface* roleFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

void setChildRole(QWidget* window, const char* name, QAccessible::Role role)
{
    if (auto* child = window->findChild<QWidget*>(QLatin1String(name)))
        Accessibility::setRole(child, role);
}

} // namespace

void Accessibility::setRole(QWidget* widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(&roleFactory);
        return true;
    }();
    (void)installed;
    if (!widget)
        return;
    widget->setProperty(RoleProperty, static_cast<int>(role));
    // An interface made before this, with the old role, is dropped so that
    // the next query builds one with the new role.
    if (QAccessible::isActive()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        if (iface && iface->role() != role)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

void Accessibility::describeMainWindow(QWidget* window)
{
    setRole(window, QAccessible::Window);
    setChildRole(window, "Panel1", QAccessible::ToolBar);
    setChildRole(window, "Panel2", QAccessible::Grouping);
    setChildRole(window, "Bevel1", QAccessible::Separator);
}

void Accessibility::describeWelcome(QWidget* dialog)
{
    setChildRole(dialog, "Panel1", QAccessible::Grouping);
}
