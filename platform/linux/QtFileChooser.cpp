#include "platform/linux/QtFileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

QString QtFileChooser::chooseOpenFile(QWidget* parent, const QString& fileName,
                                      const QString& filter)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    if (!fileName.isEmpty()) {
        const QFileInfo info(fileName);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted)
        return fileName;
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? fileName : files.first();
}
