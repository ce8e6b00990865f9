#include "platform/ExecModalRunner.h"

#include <QDialog>

int ExecModalRunner::runModal(QDialog& dialog)
{
    return dialog.exec();
}
