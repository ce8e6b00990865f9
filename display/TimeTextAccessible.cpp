#include "display/TimeTextAccessible.h"

#include "display/TimeText.h"

namespace {

QAccessibleInterface* timeFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TimeText"))
        if (auto* time = qobject_cast<TimeText*>(object))
            return new TimeTextAccessible(time);
    return nullptr;
}

} // namespace

TimeTextAccessible::TimeTextAccessible(TimeText* time)
    : QAccessibleWidget(time, QAccessible::StaticText)
{}

TimeText* TimeTextAccessible::time() const
{
    return static_cast<TimeText*>(widget());
}

QString TimeTextAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString state = time()->stateText();
        const QString shown = time()->text().trimmed();
        return state.isEmpty() ? shown : shown + QStringLiteral(", ") + state;
    }
    return QAccessibleWidget::text(t);
}

void TimeTextAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&timeFactory);
        return true;
    }();
    (void)installed;
}
