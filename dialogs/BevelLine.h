#pragma once

#include <QWidget>

// A sunken horizontal line drawn along the bottom edge of the widget.
class BevelLine final : public QWidget
{
    Q_OBJECT

public:
    explicit BevelLine(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
