#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Value types, numbered as the registry numbers them.
enum class RegType : int
{
    None = 0,
    String = 1,       // REG_SZ
    ExpandString = 2, // REG_EXPAND_SZ
    Binary = 3,       // REG_BINARY
    DWord = 4,        // REG_DWORD
    MultiString = 7,  // REG_MULTI_SZ
};

struct RegValue
{
    int type = static_cast<int>(RegType::String);
    // For the two string types: the text up to the first NUL. For a
    // multi-string: its strings, each but the last followed by a NUL.
    QString text;
    // For every type but the two string types: the raw bytes.
    QByteArray data;

    bool isText() const
    {
        return type == static_cast<int>(RegType::String) ||
               type == static_cast<int>(RegType::ExpandString);
    }
};

// The current user's hive. Key paths are full paths below the hive's root
// with backslashes, such as "\Software\Quellmark\Horavox"; key and value
// names compare without regard to case.
class Registry
{
public:
    virtual ~Registry() = default;
    virtual bool keyExists(const QString& keyPath) const = 0;
    // Creates the key and its missing parents; false when that fails.
    virtual bool createKey(const QString& keyPath) = 0;
    // Nothing when the key or the value is missing.
    virtual std::optional<RegValue> queryValue(const QString& keyPath,
                                               const QString& name) const = 0;
    // Writes a REG_SZ value into an existing key; false when that fails.
    virtual bool setString(const QString& keyPath, const QString& name, const QString& text) = 0;
    // Bracket a load or store of many values. Another copy of the program
    // storing at the same moment cannot interleave its writes with them, and
    // a store reaches the disk as one whole: all of its values or none.
    // Pairs nest; the outermost end writes what changed (nothing when
    // commit is false) and returns false when that write failed.
    virtual void beginUpdate() {}
    virtual bool endUpdate(bool commit = true)
    {
        (void)commit;
        return true;
    }
    // What went wrong when the settings were first read, in words for the
    // user, or empty. Said once at start.
    virtual QString problem() const { return {}; }
    // True when what the store holds could not be read, or may not be
    // written: nothing may then be written over it, or the user's settings
    // would be lost.
    virtual bool readOnly() const { return false; }
    // Why the last write failed, in words for the user: what could not be
    // written and the system's reason. Empty when it did not fail, or when
    // there is nothing more to say than that it failed.
    virtual QString writeFailure() const { return {}; }
};
