#pragma once

#include "platform/ModuleLoader.h"

#include <QStringList>

// Loads language modules with dlopen. A bare name is looked for in the
// program's own module folders, in order, and nowhere else; in each, the
// exact name first, then the same name without regard to case.
class DlModuleLoader final : public ModuleLoader
{
public:
    explicit DlModuleLoader(QStringList moduleDirs) : m_dirs(std::move(moduleDirs)) {}

    std::unique_ptr<LoadedModule> load(const QString& fileName) override;

    // The file a bare name stands for, or empty.
    QString resolve(const QString& fileName) const;

private:
    QStringList m_dirs;
};
