#pragma once

#include <QString>

class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    // Opens the contents of the named help file; failures are ignored.
    virtual void showContents(const QString& helpFile) = 0;
    // Opens a web address in the desktop's browser; failures are ignored.
    virtual void openAddress(const QString& address) = 0;
};
