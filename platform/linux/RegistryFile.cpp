#include "RegistryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMultiHash>
#include <QSaveFile>
#include <QStringList>

#include <chrono>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString Root = QStringLiteral("HKEY_CURRENT_USER");

QStringList keyParts(const QString& path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// The parts of a path below the hive's root, with the root in front.
QStringList fullParts(const QString& keyPath)
{
    QStringList parts = keyParts(keyPath);
    parts.prepend(Root);
    return parts;
}

bool startsWith(const QStringList& parts, const QStringList& prefix)
{
    if (parts.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (parts[i].compare(prefix[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

qsizetype findKey(const RegistryFile::Hive& hive, const QStringList& parts)
{
    for (qsizetype i = 0; i < hive.keys.size(); ++i) {
        const QStringList p = keyParts(hive.keys[i].path);
        if (p.size() == parts.size() && startsWith(p, parts))
            return i;
    }
    return -1;
}

// Present with its own key line or with one of a key below it.
bool keyPresent(const RegistryFile::Hive& hive, const QStringList& parts)
{
    for (const RegistryFile::Key& key : hive.keys)
        if (startsWith(keyParts(key.path), parts))
            return true;
    return false;
}

qsizetype findEntry(const RegistryFile::Key& key, const QString& name)
{
    for (qsizetype i = 0; i < key.entries.size(); ++i)
        if (!key.entries[i].comment && key.entries[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Equal for two names that compare equal without regard to case: each code
// point folded as that comparison folds it. Used as a hash key only; a hit is
// confirmed with the comparison itself.
QString foldedName(QStringView name)
{
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        out.append(QChar::fromUcs4(QChar::toCaseFolded(c)));
    }
    return out;
}

// Lookups for the parse, so that a file with many keys or values still reads
// in linear time: every value query reads the whole file.
class HiveIndex
{
public:
    explicit HiveIndex(RegistryFile::Hive& hive) : m_hive(hive) {}

    qsizetype key(const QStringList& parts) const
    {
        const auto range = m_keys.equal_range(foldedName(parts.join(QLatin1Char('\\'))));
        for (auto it = range.first; it != range.second; ++it) {
            const QStringList p = keyParts(m_hive.keys[*it].path);
            if (p.size() == parts.size() && startsWith(p, parts))
                return *it;
        }
        return -1;
    }
    qsizetype addKey(const QString& path, const QStringList& parts)
    {
        m_hive.keys.append(RegistryFile::Key{path, {}});
        const qsizetype k = m_hive.keys.size() - 1;
        m_keys.insert(foldedName(parts.join(QLatin1Char('\\'))), k);
        m_entries.append(QMultiHash<QString, qsizetype>());
        return k;
    }
    // The later line of a name replaces the earlier one, as on import.
    void setEntry(qsizetype k, const RegistryFile::Entry& entry)
    {
        RegistryFile::Key& key = m_hive.keys[k];
        const QString folded = foldedName(entry.name);
        const auto range = m_entries[k].equal_range(folded);
        for (auto it = range.first; it != range.second; ++it) {
            if (key.entries[*it].name.compare(entry.name, Qt::CaseInsensitive) == 0) {
                key.entries[*it] = entry;
                return;
            }
        }
        key.entries.append(entry);
        m_entries[k].insert(folded, key.entries.size() - 1);
    }

private:
    RegistryFile::Hive& m_hive;
    QMultiHash<QString, qsizetype> m_keys;
    QList<QMultiHash<QString, qsizetype>> m_entries; // by key, of value entries only
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One to eight hex digits and nothing else.
bool parseHexNumber(const QByteArray& digits, uint32_t& number)
{
    if (digits.isEmpty() || digits.size() > 8)
        return false;
    number = 0;
    for (char c : digits) {
        const int d = hexValue(c);
        if (d < 0)
            return false;
        number = (number << 4) | static_cast<uint32_t>(d);
    }
    return true;
}

// Comma-separated bytes of two hex digits each; a trailing comma is allowed.
bool parseHexBytes(const QByteArray& text, QByteArray& data)
{
    data.clear();
    const QByteArray trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return true;
    QList<QByteArray> items = trimmed.split(',');
    if (items.last().trimmed().isEmpty())
        items.removeLast();
    for (const QByteArray& item : std::as_const(items)) {
        const QByteArray digits = item.trimmed();
        uint32_t byte = 0;
        // Exactly two digits, so that a byte cut in half is not read.
        if (digits.size() != 2 || !parseHexNumber(digits, byte))
            return false;
        data.append(static_cast<char>(byte));
    }
    return true;
}

// UTF-16LE up to the first NUL, as string types are exported in hex form.
QString utf16Text(const QByteArray& data)
{
    QString text;
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const char16_t unit = static_cast<char16_t>(static_cast<uint8_t>(data[i]) |
                                                    (static_cast<uint8_t>(data[i + 1]) << 8));
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

// A double-quoted text starting at pos; pos ends after the closing quote.
bool parseQuoted(const QByteArray& line, qsizetype& pos, QString& text)
{
    if (pos >= line.size() || line[pos] != '"')
        return false;
    QByteArray bytes;
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            text = QString::fromUtf8(bytes);
            return true;
        }
        if (c != '\\') {
            bytes.append(c);
            continue;
        }
        if (++pos == line.size())
            return false;
        switch (line[pos]) {
        case 'n':
            bytes.append('\n');
            break;
        case 'r':
            bytes.append('\r');
            break;
        case '\\':
        case '"':
            bytes.append(line[pos]);
            break;
        default: // not an escape: kept as written
            bytes.append('\\');
            bytes.append(line[pos]);
            break;
        }
    }
    return false;
}

void skipBlanks(const QByteArray& line, qsizetype& pos)
{
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
}

// Reads the value of one line, taking continuation lines of hex data from
// `lines` at `next` onwards. False when the line is not a value.
bool parseValue(const QList<QByteArray>& lines, qsizetype& next, RegistryFile::Entry& entry)
{
    const QByteArray line = lines[next - 1].trimmed();
    qsizetype pos = 0;
    if (line.startsWith('@')) {
        entry.name.clear();
        pos = 1;
    } else if (!parseQuoted(line, pos, entry.name)) {
        return false;
    }
    skipBlanks(line, pos);
    if (pos >= line.size() || line[pos] != '=')
        return false;
    ++pos;
    skipBlanks(line, pos);
    const QByteArray rest = line.mid(pos);

    if (rest.startsWith('"')) {
        qsizetype p = 0;
        if (!parseQuoted(rest, p, entry.value.text) || p != rest.size())
            return false;
        entry.value.type = static_cast<int>(RegType::String);
        return true;
    }
    if (rest.startsWith("dword:")) {
        uint32_t number = 0;
        if (rest.size() != 6 + 8 || !parseHexNumber(rest.mid(6), number))
            return false;
        entry.value.type = static_cast<int>(RegType::DWord);
        entry.value.data.clear();
        for (int i = 0; i < 4; ++i)
            entry.value.data.append(static_cast<char>((number >> (8 * i)) & 0xff));
        return true;
    }
    if (!rest.startsWith("hex"))
        return false;
    const qsizetype colon = rest.indexOf(':');
    if (colon < 0)
        return false;
    const QByteArray kind = rest.left(colon);
    uint32_t type = static_cast<uint32_t>(RegType::Binary);
    if (kind != "hex") {
        if (!kind.startsWith("hex(") || !kind.endsWith(')') ||
            !parseHexNumber(kind.mid(4, kind.size() - 5), type))
            return false;
    }
    QByteArray hex = rest.mid(colon + 1);
    while (hex.endsWith('\\')) {
        if (next >= lines.size())
            return false; // cut short in the middle of the value
        hex.chop(1);
        hex.append(lines[next].trimmed());
        entry.raw.append('\n');
        entry.raw.append(lines[next]);
        ++next;
    }
    if (!parseHexBytes(hex, entry.value.data))
        return false;
    entry.value.type = static_cast<int>(type);
    if (entry.value.isText()) {
        entry.value.text = utf16Text(entry.value.data);
        entry.value.data.clear();
    }
    return true;
}

QByteArray valueLine(const QString& name, const QString& text)
{
    return (name.isEmpty() ? QByteArray("@") : RegistryFile::quote(name)) + '=' +
           RegistryFile::quote(text);
}

} // namespace

RegistryFile::RegistryFile(QString filePath) : m_filePath(std::move(filePath)) {}

RegistryFile::~RegistryFile()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

void RegistryFile::beginUpdate()
{
    if (m_updateDepth++ > 0)
        return;
    // The folder is locked rather than a file of its own, so that nothing is
    // left behind. Without the folder, or when another copy holds the lock
    // for long (stopped, say), the update goes ahead unlocked.
    const QString folder = QFileInfo(m_filePath).absolutePath();
    QDir().mkpath(folder);
    m_lockFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lockFd < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (std::chrono::steady_clock::now() > deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_pendingReadable = read(m_pending);
    m_pendingChanged = false;
}

bool RegistryFile::endUpdate(bool commit)
{
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return true;
    const bool written = !commit || !m_pendingChanged || save(m_pending);
    m_pending = Hive();
    m_pendingChanged = false;
    if (m_lockFd >= 0) {
        ::close(m_lockFd); // releases the lock
        m_lockFd = -1;
    }
    return written;
}

bool RegistryFile::load(Hive& hive) const
{
    if (m_updateDepth == 0)
        return read(hive);
    hive = m_pending;
    return m_pendingReadable;
}

bool RegistryFile::change(const Hive& hive)
{
    if (m_updateDepth == 0)
        return save(hive);
    m_pending = hive;
    m_pendingChanged = true;
    return true;
}

QString RegistryFile::defaultPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative setting is to be ignored.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Quellmark/registry.reg");
}

QByteArray RegistryFile::quote(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out.append(QLatin1Char('"'));
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out.append(QLatin1String("\\\\"));
            break;
        case u'"':
            out.append(QLatin1String("\\\""));
            break;
        case u'\n':
            out.append(QLatin1String("\\n"));
            break;
        case u'\r':
            out.append(QLatin1String("\\r"));
            break;
        default:
            out.append(c);
        }
    }
    out.append(QLatin1Char('"'));
    return out.toUtf8();
}

RegistryFile::Hive RegistryFile::parse(const QByteArray& bytes)
{
    Hive hive;
    QList<QByteArray> lines = bytes.split('\n');
    // Every CR before the LF belongs to the line end: a kept line that held
    // one would lose it at each save, as lines are written back with LF.
    for (QByteArray& line : lines)
        while (line.endsWith('\r'))
            line.chop(1);
    if (lines.first().startsWith("\xEF\xBB\xBF"))
        lines.first().remove(0, 3);
    if (lines.first().trimmed() != "REGEDIT4")
        return hive;

    HiveIndex index(hive);
    qsizetype current = -1; // the key the next values belong to
    bool anyKey = false;
    qsizetype next = 1;
    while (next < lines.size()) {
        const QByteArray& line = lines[next++];
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (trimmed.startsWith(';')) {
            if (current >= 0)
                hive.keys[current].entries.append(Entry{true, {}, {}, line});
            else if (!anyKey)
                hive.preamble.append(line);
            continue;
        }
        if (trimmed.startsWith('[')) {
            anyKey = true;
            current = -1;
            // "[-...]" deletes a key on import; it names nothing to hold.
            if (!trimmed.endsWith(']') || trimmed.startsWith("[-"))
                continue;
            const QString path = QString::fromUtf8(trimmed.mid(1, trimmed.size() - 2));
            const QStringList parts = keyParts(path);
            if (parts.isEmpty())
                continue;
            current = index.key(parts);
            if (current < 0)
                current = index.addKey(path, parts);
            continue;
        }
        Entry entry;
        entry.raw = line;
        if (!parseValue(lines, next, entry) || current < 0)
            continue;
        index.setEntry(current, entry);
    }
    return hive;
}

QByteArray RegistryFile::serialize(const Hive& hive)
{
    QByteArray out("REGEDIT4\n");
    for (const QByteArray& line : hive.preamble)
        out += line + '\n';
    for (const Key& key : hive.keys) {
        out += "\n[" + key.path.toUtf8() + "]\n";
        for (const Entry& entry : key.entries)
            out += entry.raw + '\n';
    }
    out += '\n';
    return out;
}

bool RegistryFile::read(Hive& hive) const
{
    QFile file(m_filePath);
    if (!file.exists()) {
        hive = Hive();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    hive = parse(bytes);
    return true;
}

bool RegistryFile::save(const Hive& hive) const
{
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return false;
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // On a full disk commit() alone was seen to succeed with an empty or
    // cut-short file, so every step is checked and any fault discards the
    // new file before commit() can replace the old one.
    const QByteArray bytes = serialize(hive);
    bool ok = file.write(bytes) == bytes.size();
    ok = ok && file.flush();
    ok = ok && file.error() == QFileDevice::NoError;
    if (!ok)
        file.cancelWriting();
    const bool committed = file.commit();
    return ok && committed;
}

bool RegistryFile::keyExists(const QString& keyPath) const
{
    Hive hive;
    load(hive);
    return keyParts(keyPath).isEmpty() || keyPresent(hive, fullParts(keyPath));
}

bool RegistryFile::createKey(const QString& keyPath)
{
    for (const QChar c : keyPath)
        if (c.unicode() < 0x20)
            return false; // would break the key line
    const QStringList parts = fullParts(keyPath);
    Hive hive;
    if (!load(hive))
        return false;
    if (parts.size() == 1 || keyPresent(hive, parts))
        return true;
    for (qsizetype n = 2; n <= parts.size(); ++n) {
        const QStringList upper = parts.mid(0, n);
        if (!keyPresent(hive, upper))
            hive.keys.append(Key{upper.join(QLatin1Char('\\')), {}});
    }
    return change(hive);
}

std::optional<RegValue> RegistryFile::queryValue(const QString& keyPath, const QString& name) const
{
    Hive hive;
    load(hive);
    const qsizetype k = findKey(hive, fullParts(keyPath));
    if (k < 0)
        return std::nullopt;
    const qsizetype e = findEntry(hive.keys[k], name);
    if (e < 0)
        return std::nullopt;
    return hive.keys[k].entries[e].value;
}

bool RegistryFile::setString(const QString& keyPath, const QString& name, const QString& text)
{
    const QStringList parts = fullParts(keyPath);
    Hive hive;
    if (parts.size() == 1 || !load(hive) || !keyPresent(hive, parts))
        return false;
    qsizetype k = findKey(hive, parts);
    if (k < 0) {
        hive.keys.append(Key{parts.join(QLatin1Char('\\')), {}});
        k = hive.keys.size() - 1;
    }
    Key& key = hive.keys[k];

    // The stored text ends at the first NUL, as a string value's data does.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    Entry entry;
    entry.name = name;
    entry.value.type = static_cast<int>(RegType::String);
    entry.value.text = nul < 0 ? text : text.left(nul);
    const qsizetype at = findEntry(key, name);
    if (at >= 0)
        entry.name = key.entries[at].name; // an existing value keeps its name's spelling
    entry.raw = valueLine(entry.name, entry.value.text);
    if (at >= 0 && key.entries[at].raw == entry.raw)
        return true; // the file already says so; spare the disk a rewrite
    if (at >= 0)
        key.entries[at] = entry;
    else
        key.entries.append(entry);
    return change(hive);
}
