#pragma once

#include "MessageBoxes.h"

class QWidget;

class QtMessageBoxes final : public MessageBoxes
{
public:
    void error(const QString& text) override;
    void errorNoWait(const QString& text) override;
    void applicationError(const QString& text) override;
};
