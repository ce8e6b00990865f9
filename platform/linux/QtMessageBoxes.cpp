#include "platform/linux/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QMessageBox* makeBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    auto* box = new QMessageBox(icon, caption, text, QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    box->setAccessibleName(caption);
    box->setAccessibleDescription(text);
    return box;
}
} // namespace

void QtMessageBoxes::error(const QString& text)
{
    QMessageBox* box = makeBox(QMessageBox::NoIcon, QStringLiteral("Error"), text);
    box->exec();
    delete box;
}

void QtMessageBoxes::errorNoWait(const QString& text)
{
    QMessageBox* box = makeBox(QMessageBox::NoIcon, QStringLiteral("Error"), text);
    // Not modal: the rest of the program stays usable while it is up.
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void QtMessageBoxes::applicationError(const QString& text)
{
    QMessageBox* box = makeBox(QMessageBox::Critical, m_title, text);
    box->exec();
    delete box;
}
