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

bool FocusKeeper::moveOn(bool next)
{
    QWidget* kept = m_kept;
    if (!kept || kept->window()->focusWidget())
        return false;
    QWidget* window = kept->window();
    for (QWidget* w = next ? kept->nextInFocusChain() : kept->previousInFocusChain(); w != kept;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(window)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}
