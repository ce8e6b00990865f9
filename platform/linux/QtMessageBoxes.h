#pragma once

#include "platform/MessageBoxes.h"

#include <QHash>
#include <QPointer>

class QMessageBox;
class QWidget;

class QtMessageBoxes final : public MessageBoxes
{
public:
    // The application's title captions its error box.
    explicit QtMessageBoxes(QString applicationTitle) : m_title(std::move(applicationTitle)) {}

    void error(const QString& text) override;
    void errorNoWait(const QString& text) override;
    void applicationError(const QString& text) override;

private:
    QString m_title;
    // The boxes shown without waiting that are still up, by their text.
    QHash<QString, QPointer<QMessageBox>> m_unwaited;
};
