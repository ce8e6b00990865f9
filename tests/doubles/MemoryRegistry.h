#pragma once

#include "platform/Registry.h"

#include <QList>
#include <QStringList>

// The current user's hive in memory, with switches to make it fail.
class MemoryRegistry final : public Registry
{
public:
    bool keyExists(const QString& keyPath) const override;
    bool createKey(const QString& keyPath) override;
    std::optional<RegValue> queryValue(const QString& keyPath, const QString& name) const override;
    bool setString(const QString& keyPath, const QString& name, const QString& text) override;

    // Puts a value of any type in place, creating its key.
    void put(const QString& keyPath, const QString& name, const RegValue& value);
    void putString(const QString& keyPath, const QString& name, const QString& text);
    // The value names of a key in the order they were first written.
    QStringList valueNames(const QString& keyPath) const;
    QString text(const QString& keyPath, const QString& name) const;

    bool failCreate = false;
    // Writes of this value name fail (empty: none).
    QString failWriteOf;
    QStringList writes; // value names in the order written
    // Every queryValue as "key path\value name", in order; tests may add
    // their own entries to see what happened between the reads.
    mutable QStringList reads;

private:
    struct Value
    {
        QString name;
        RegValue value;
    };
    struct Key
    {
        QString path;
        QList<Value> values;
    };
    Key* find(const QString& path);
    const Key* find(const QString& path) const;
    const RegValue* lookup(const QString& keyPath, const QString& name) const;
    QList<Key> m_keys;
};
