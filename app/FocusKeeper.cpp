#include "app/FocusKeeper.h"

void FocusKeeper::setEnabled(QWidget* control, bool enabled)
{
    QWidget* window = control->window();
    if (!enabled) {
        if (window->focusWidget() == control) {
            m_kept = control;
            // Without a focus widget Qt has nothing to pass on.
            control->clearFocus();
        }
        control->setEnabled(false);
        return;
    }
    control->setEnabled(true);
    if (m_kept != control)
        return;
    m_kept = nullptr;
    // A focus the user gave to another control stays there.
    if (!window->focusWidget() && control->isVisible())
        control->setFocus(Qt::OtherFocusReason);
}
