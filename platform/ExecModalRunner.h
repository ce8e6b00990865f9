#pragma once

#include "platform/ModalRunner.h"

// The program's modal run: the dialog's own exec(), so that window managers,
// the notification area and a later start of the program see a modal dialog
// as they see any other.
class ExecModalRunner final : public ModalRunner
{
public:
    int runModal(QDialog& dialog) override;
};
