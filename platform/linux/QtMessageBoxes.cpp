#include "platform/linux/QtMessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>

namespace {
QMessageBox* makeBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    auto* box = new QMessageBox(icon, caption, text, QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    box->setAccessibleName(caption);
    // The box's label carries the text, which a screen reader reads out with
    // the alert: the same text as its description would be read twice.
    // The row of buttons passes the focus on to OK, and so says it has the
    // focus itself: a screen reader that looks for the focus in the box (one
    // started while it is up) would find that row, a "panel", before OK.
    if (auto* buttons = box->findChild<QDialogButtonBox*>())
        buttons->setFocusProxy(nullptr);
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
