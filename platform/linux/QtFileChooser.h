#pragma once

#include "platform/FileChooser.h"

// Qt's own file-open dialog.
class QtFileChooser final : public FileChooser
{
public:
    QString chooseOpenFile(QWidget* parent, const QString& fileName,
                           const QString& filter) override;
};
