#pragma once

#include "platform/ModalRunner.h"

#include <QDialog>
#include <QStringList>
#include <functional>

// Runs no nested loop: records each dialog's title, then runs the test's
// script on the dialog, or, without one, closes it with `result`.
class FakeModalRunner final : public ModalRunner
{
public:
    int runModal(QDialog& dialog) override
    {
        shown << dialog.windowTitle();
        if (script)
            return script(dialog);
        return result;
    }

    std::function<int(QDialog&)> script;
    int result = QDialog::Rejected;
    QStringList shown;
};
