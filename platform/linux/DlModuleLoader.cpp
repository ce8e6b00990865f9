#include "platform/linux/DlModuleLoader.h"

#include "platform/FoldedListing.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

class DlModule final : public LoadedModule
{
public:
    explicit DlModule(void* handle) : m_handle(handle) {}
    ~DlModule() override { dlclose(m_handle); }
    void* symbol(const char* name) const override { return dlsym(m_handle, name); }

private:
    void* m_handle;
};

// The entry of `dir` named `name`, exactly or else without regard to case.
QString findIn(const QString& dir, const QString& name)
{
    const QDir d(dir);
    const QFileInfo exact(d.filePath(name));
    if (exact.isFile())
        return exact.absoluteFilePath();
    const auto entry = FoldedListing(dir, QDir::Files | QDir::Readable).find(name);
    return entry ? d.absoluteFilePath(*entry) : QString();
}

} // namespace

QString DlModuleLoader::resolve(const QString& fileName) const
{
    // The name comes from a catalogue: it must not be able to name a library
    // anywhere else.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
        fileName.contains(QLatin1Char('\\')) || fileName.contains(QChar(0)) ||
        fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return {};
    // The working directory is not searched: a library planted in whatever
    // folder the program is started from would run as a module.
    for (const QString& dir : m_dirs) {
        const QString path = findIn(dir, fileName);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

std::unique_ptr<LoadedModule> DlModuleLoader::load(const QString& fileName)
{
    const QString path = resolve(fileName);
    if (path.isEmpty())
        return nullptr;
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    return std::make_unique<DlModule>(handle);
}
