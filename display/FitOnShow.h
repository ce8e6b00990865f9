#pragma once

#include <QObject>

class QLabel;

// Sizes a label to its text, as the design's self-sizing labels are. A label
// that is not on the screen is sized when it is next shown instead, so that
// the font of a hidden label (the date when it is off, the compact window's
// time, the text display behind the panel) is not loaded until then.
class FitOnShow final : public QObject
{
    Q_OBJECT
public:
    static void fit(QLabel* label);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FitOnShow(QLabel* label);

    bool m_pending = false;
};
