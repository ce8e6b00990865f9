#pragma once

#include <QAccessibleWidget>

class LcdPanel;

// What assistive tools see of the painted clock face: its name from the
// window layout, and the time and indicators it shows as its description
// and value.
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
