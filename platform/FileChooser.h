#pragma once

#include <QString>

class QWidget;

// The desktop's file-open dialog.
class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // Runs the dialog modally, starting at fileName, offering files that
    // match filter (such as "WAV files (*.wav)"). Returns the chosen file's
    // name, or fileName itself when the user cancels.
    virtual QString chooseOpenFile(QWidget* parent, const QString& fileName,
                                   const QString& filter) = 0;
};
