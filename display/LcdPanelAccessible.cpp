#include "display/LcdPanelAccessible.h"

#include "display/LcdPanel.h"

namespace {

QAccessibleInterface* panelFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("LcdPanel"))
        if (auto* panel = qobject_cast<LcdPanel*>(object))
            return new LcdPanelAccessible(panel);
    return nullptr;
}

} // namespace

LcdPanelAccessible::LcdPanelAccessible(LcdPanel* panel)
    : QAccessibleWidget(panel, QAccessible::StaticText)
{}

LcdPanel* LcdPanelAccessible::panel() const
{
    return static_cast<LcdPanel*>(widget());
}

QString LcdPanelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name || t == QAccessible::Value)
        return panel()->shownText();
    if (t == QAccessible::Description)
        return panel()->accessibleName();
    return QAccessibleWidget::text(t);
}

void LcdPanelAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&panelFactory);
        return true;
    }();
    (void)installed;
}
