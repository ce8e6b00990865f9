#pragma once

#include <QString>

class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    // Opens the contents of the named help file; failures are ignored.
    virtual void showContents(const QString& helpFile) = 0;
};
