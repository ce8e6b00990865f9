#pragma once

#include <QPointer>
#include <QWidget>

// Disables and enables controls without moving the keyboard focus. Qt hands
// the focus of a control that is disabled to the next one in the Tab chain,
// which a screen reader then announces and where the next key press lands.
// Here the focus is put away instead, and given back to the control when it
// is enabled again, unless the user has put it somewhere else meanwhile.
class FocusKeeper final
{
public:
    void setEnabled(QWidget* control, bool enabled);
    // Tab or Shift+Tab while the focus is put away: goes on from the place of
    // the control that had it, as if it still had it. False when no focus
    // is put away (Qt's own Tab then goes on from the focused control).
    bool moveOn(bool next);

private:
    QPointer<QWidget> m_kept;
};
