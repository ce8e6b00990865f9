#pragma once

#include <QAccessibleWidget>

class QLabel;

// What assistive tools see of a label that holds one web link. Qt presents
// such a label as static text with the address as its text, which a screen
// reader reads as text and then once more as the label; here it is one
// link, named by its address, that a tool can press.
class WebLinkAccessible final : public QAccessibleWidget
{
public:
    explicit WebLinkAccessible(QLabel* label);

    // Makes Qt use this interface for the label from now on; the label shows
    // the address as its one link.
    static void install(QLabel* label, const QString& address);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QLabel* label() const;
    QString address() const;
};
