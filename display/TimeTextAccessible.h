#pragma once

#include <QAccessibleWidget>

class TimeText;

// What assistive tools see of the text display's time: a label named by the
// time it shows and, after it, the state the display shows beside it (the
// date, the alarm, the announcement), as the painted face is named by all it
// shows. Its description is the window layout's.
class TimeTextAccessible final : public QAccessibleWidget
{
public:
    explicit TimeTextAccessible(TimeText* time);

    QString text(QAccessible::Text t) const override;

    // Makes Qt use this interface for every time text; safe to call repeatedly.
    static void install();

private:
    TimeText* time() const;
};
