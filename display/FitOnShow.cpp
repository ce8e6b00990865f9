#include "display/FitOnShow.h"

#include <QEvent>
#include <QLabel>

FitOnShow::FitOnShow(QLabel* label) : QObject(label)
{
    label->installEventFilter(this);
}

void FitOnShow::fit(QLabel* label)
{
    if (label->isVisible()) {
        label->adjustSize();
        return;
    }
    auto* later = label->findChild<FitOnShow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!later)
        later = new FitOnShow(label);
    later->m_pending = true;
}

bool FitOnShow::eventFilter(QObject* watched, QEvent* event)
{
    // Shown with its window or its panel: sized before its first paint.
    if (event->type() == QEvent::Show && m_pending) {
        m_pending = false;
        static_cast<QLabel*>(watched)->adjustSize();
    }
    return false;
}
