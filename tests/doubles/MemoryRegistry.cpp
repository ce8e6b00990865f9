#include "tests/doubles/MemoryRegistry.h"

MemoryRegistry::Key* MemoryRegistry::find(const QString& path)
{
    for (Key& k : m_keys)
        if (k.path.compare(path, Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

const MemoryRegistry::Key* MemoryRegistry::find(const QString& path) const
{
    return const_cast<MemoryRegistry*>(this)->find(path);
}

bool MemoryRegistry::keyExists(const QString& keyPath) const
{
    return find(keyPath) != nullptr;
}

bool MemoryRegistry::createKey(const QString& keyPath)
{
    if (failCreate)
        return false;
    const QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString path;
    for (const QString& part : parts) {
        path += QLatin1Char('\\') + part;
        if (!find(path))
            m_keys.append(Key{path, {}});
    }
    return true;
}

const RegValue* MemoryRegistry::lookup(const QString& keyPath, const QString& name) const
{
    const Key* k = find(keyPath);
    if (!k)
        return nullptr;
    for (const Value& v : k->values)
        if (v.name.compare(name, Qt::CaseInsensitive) == 0)
            return &v.value;
    return nullptr;
}

std::optional<RegValue> MemoryRegistry::queryValue(const QString& keyPath,
                                                   const QString& name) const
{
    reads << keyPath + QLatin1Char('\\') + name;
    if (const RegValue* v = lookup(keyPath, name))
        return *v;
    return std::nullopt;
}

void MemoryRegistry::put(const QString& keyPath, const QString& name, const RegValue& value)
{
    const bool fail = failCreate;
    failCreate = false;
    createKey(keyPath);
    failCreate = fail;
    Key* k = find(keyPath);
    for (Value& v : k->values) {
        if (v.name.compare(name, Qt::CaseInsensitive) == 0) {
            v.value = value;
            return;
        }
    }
    k->values.append(Value{name, value});
}

void MemoryRegistry::putString(const QString& keyPath, const QString& name, const QString& text)
{
    RegValue v;
    v.text = text;
    put(keyPath, name, v);
}

bool MemoryRegistry::setString(const QString& keyPath, const QString& name, const QString& text)
{
    if (!find(keyPath) || (!failWriteOf.isEmpty() && name == failWriteOf))
        return false;
    writes << name;
    putString(keyPath, name, text);
    return true;
}

QStringList MemoryRegistry::valueNames(const QString& keyPath) const
{
    QStringList names;
    if (const Key* k = find(keyPath))
        for (const Value& v : k->values)
            names << v.name;
    return names;
}

QString MemoryRegistry::text(const QString& keyPath, const QString& name) const
{
    const RegValue* v = lookup(keyPath, name);
    return v ? v->text : QString();
}
