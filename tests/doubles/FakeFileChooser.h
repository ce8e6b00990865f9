#pragma once

#include "platform/FileChooser.h"

#include <optional>

// Answers as the user would: with a chosen file, or cancelled.
class FakeFileChooser final : public FileChooser
{
public:
    QString chooseOpenFile(QWidget*, const QString& fileName, const QString& filter) override
    {
        ++runs;
        startName = fileName;
        lastFilter = filter;
        return choice ? *choice : fileName;
    }

    std::optional<QString> choice; // empty: the user cancels
    int runs = 0;
    QString startName;
    QString lastFilter;
};
