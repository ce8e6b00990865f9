#pragma once

#include "platform/MessageBoxes.h"

#include <QStringList>
#include <functional>

// Records every box instead of showing it.
class FakeMessageBoxes final : public MessageBoxes
{
public:
    void error(const QString& text) override
    {
        errors << text;
        if (onError)
            onError(text);
    }
    void errorNoWait(const QString& text) override { noWaitErrors << text; }
    void applicationError(const QString& text) override { applicationErrors << text; }

    QStringList all() const { return errors + noWaitErrors + applicationErrors; }
    void clear()
    {
        errors.clear();
        noWaitErrors.clear();
        applicationErrors.clear();
    }

    QStringList errors;
    QStringList noWaitErrors;
    QStringList applicationErrors;
    // Runs while a blocking box would be up.
    std::function<void(const QString&)> onError;
};
