#include "platform/linux/QtMessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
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
    QMessageBox* box =
        makeBox(QMessageBox::NoIcon, QCoreApplication::translate("QtMessageBoxes", "Error"), text);
    box->exec();
    delete box;
}

void QtMessageBoxes::errorNoWait(const QString& text)
{
    // The same message again while its box is still up adds nothing: one
    // more box at every periodic announcement would pile up on the screen.
    if (const QPointer<QMessageBox>& up = m_unwaited.value(text); up && up->isVisible())
        return;
    QMessageBox* box =
        makeBox(QMessageBox::NoIcon, QCoreApplication::translate("QtMessageBoxes", "Error"), text);
    // Not modal: the rest of the program stays usable while it is up.
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_unwaited.insert(text, box);
    box->show();
}

void QtMessageBoxes::applicationError(const QString& text)
{
    QMessageBox* box = makeBox(QMessageBox::Critical, m_title, text);
    box->exec();
    delete box;
}
