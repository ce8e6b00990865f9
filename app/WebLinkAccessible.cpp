#include "app/WebLinkAccessible.h"

#include <QLabel>

namespace {

constexpr const char* AddressProperty = "polyhoraWebAddress";

QAccessibleInterface* linkFactory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<QLabel*>(object);
        label && label->property(AddressProperty).isValid())
        return new WebLinkAccessible(label);
    return nullptr;
}

} // namespace

WebLinkAccessible::WebLinkAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

void WebLinkAccessible::install(QLabel* label, const QString& address)
{
    static const bool installed = [] {
        QAccessible::installFactory(&linkFactory);
        return true;
    }();
    (void)installed;
    label->setProperty(AddressProperty, address);
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(address.toHtmlEscaped(), address.toHtmlEscaped()));
    // An interface Qt made before this one is dropped, so that the next query
    // builds this one.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(label);
        old && !dynamic_cast<WebLinkAccessible*>(old))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

QLabel* WebLinkAccessible::label() const
{
    return static_cast<QLabel*>(widget());
}

QString WebLinkAccessible::address() const
{
    return label()->property(AddressProperty).toString();
}

QAccessible::State WebLinkAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.linked = true;
    return s;
}

QString WebLinkAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return address();
    if (t == QAccessible::Value)
        return address();
    return QAccessibleWidget::text(t);
}

QStringList WebLinkAccessible::actionNames() const
{
    return {pressAction()};
}

void WebLinkAccessible::doAction(const QString& actionName)
{
    // As a click on the link does.
    if (actionName == pressAction())
        Q_EMIT label()->linkActivated(address());
}

QStringList WebLinkAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Return")};
    return {};
}
