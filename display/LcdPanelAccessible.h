#pragma once

#include <QAccessibleWidget>

class LcdPanel;

// What assistive tools see of the painted clock face: a text, the time and
// indicators it shows, named by that text so that a screen reader reads it
// when the face gets the focus; the name from the window layout is its
// description.
class LcdPanelAccessible final : public QAccessibleWidget
{
public:
    explicit LcdPanelAccessible(LcdPanel* panel);

    QString text(QAccessible::Text t) const override;

    // Makes Qt use this interface for every panel; safe to call repeatedly.
    static void install();

private:
    LcdPanel* panel() const;
};
