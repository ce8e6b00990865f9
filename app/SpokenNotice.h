#pragma once

#include <QLabel>

class QTimer;

// A message for screen readers where the screen has nothing to show it: a
// notification, which a screen reader speaks when it appears, shown for a
// moment outside the screen. Qt has no other way to have something said.
// Where windows cannot be placed (Wayland), nothing is said.
class SpokenNotice final : public QLabel
{
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget* owner);

    void say(const QString& text);

private:
    QTimer* m_hide;
};
