#include "platform/linux/RegistryCodec.h"

#include "platform/Windows1252.h"

#include <QMultiHash>
#include <QStringConverter>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <utility>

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

qsizetype findKey(const RegistryCodec::Hive& hive, const QStringList& parts)
{
    for (qsizetype i = 0; i < hive.keys.size(); ++i) {
        const QStringList p = keyParts(hive.keys[i].path);
        if (p.size() == parts.size() && startsWith(p, parts))
            return i;
    }
    return -1;
}

// Present with its own key line or with one of a key below it.
bool keyPresent(const RegistryCodec::Hive& hive, const QStringList& parts)
{
    for (const RegistryCodec::Key& key : hive.keys)
        if (startsWith(keyParts(key.path), parts))
            return true;
    return false;
}

qsizetype findEntry(const RegistryCodec::Key& key, const QString& name)
{
    for (qsizetype i = 0; i < key.entries.size(); ++i)
        if (key.entries[i].name.compare(name, Qt::CaseInsensitive) == 0)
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
    explicit HiveIndex(RegistryCodec::Hive& hive) : m_hive(hive) {}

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
        m_hive.keys.append(RegistryCodec::Key{path, {}});
        const qsizetype k = m_hive.keys.size() - 1;
        m_keys.insert(foldedName(parts.join(QLatin1Char('\\'))), k);
        m_entries.append(QMultiHash<QString, qsizetype>());
        return k;
    }
    // The later line of a name replaces the earlier one, as on import.
    void setEntry(qsizetype k, const RegistryCodec::Entry& entry)
    {
        RegistryCodec::Key& key = m_hive.keys[k];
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
    RegistryCodec::Hive& m_hive;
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

// The text of a string type exported in hex form: UTF-16LE in a version 5
// file, single bytes of the Windows code page in a REGEDIT4 one. A string
// ends at its first NUL; the strings of a multi-string are kept apart by
// theirs, and the NULs that end the last are dropped.
QString hexText(const QByteArray& data, RegistryCodec::Version version, bool multi)
{
    QString text;
    if (version == RegistryCodec::Version::Regedit4) {
        text = Windows1252::decode(data);
    } else {
        text.reserve(data.size() / 2);
        for (qsizetype i = 0; i + 1 < data.size(); i += 2)
            text.append(QChar(static_cast<char16_t>(static_cast<uint8_t>(data[i]) |
                                                    (static_cast<uint8_t>(data[i + 1]) << 8))));
    }
    if (!multi) {
        const qsizetype nul = text.indexOf(QChar(u'\0'));
        if (nul >= 0)
            text.truncate(nul);
        return text;
    }
    while (text.endsWith(QChar(u'\0')))
        text.chop(1);
    return text;
}

// UTF-8 to text. A byte-order mark inside a line is a character of that
// line: dropping it would turn "[<BOM>-X]" into a line that deletes a key.
QString fromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(bytes);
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
            text = fromUtf8(bytes);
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

// One line of the file: its bytes as they stand, line end included, and its
// text in UTF-8 without the line end, for reading.
struct Line
{
    QByteArray raw;
    QByteArray text;
};

// Hex digits, commas and blanks, perhaps continued once more: what the next
// line of a continued hex value holds. Anything else means the value was cut
// off, and the line is read as a line of its own.
bool isHexContinuation(const QByteArray& text)
{
    QByteArray t = text.trimmed();
    // A blank line ends the value; were it read as more data, a value cut
    // off at the end of the file would turn whole once a line follows it.
    if (t.isEmpty())
        return false;
    if (t.endsWith('\\'))
        t.chop(1);
    for (const char c : t)
        if (hexValue(c) < 0 && c != ',' && c != ' ' && c != '\t')
            return false;
    return true;
}

// Reads the value of lines[at], taking continuation lines of hex data after
// it. The number of lines it spans, or 0 when it is not a whole value.
qsizetype parseValue(const QList<Line>& lines, qsizetype at, RegistryCodec::Version version,
                     RegistryCodec::Entry& entry)
{
    const QByteArray line = lines[at].text.trimmed();
    qsizetype pos = 0;
    if (line.startsWith('@')) {
        entry.name.clear();
        pos = 1;
    } else if (!parseQuoted(line, pos, entry.name)) {
        return 0;
    }
    skipBlanks(line, pos);
    if (pos >= line.size() || line[pos] != '=')
        return 0;
    ++pos;
    skipBlanks(line, pos);
    const QByteArray rest = line.mid(pos);

    if (rest.startsWith('"')) {
        qsizetype p = 0;
        if (!parseQuoted(rest, p, entry.value.text) || p != rest.size())
            return 0;
        // A string's data ends at its first NUL.
        const qsizetype nul = entry.value.text.indexOf(QChar(u'\0'));
        if (nul >= 0)
            entry.value.text.truncate(nul);
        entry.value.type = static_cast<int>(RegType::String);
        return 1;
    }
    if (rest.startsWith("dword:")) {
        uint32_t number = 0;
        if (rest.size() != 6 + 8 || !parseHexNumber(rest.mid(6), number))
            return 0;
        entry.value.type = static_cast<int>(RegType::DWord);
        entry.value.data.clear();
        for (int i = 0; i < 4; ++i)
            entry.value.data.append(static_cast<char>((number >> (8 * i)) & 0xff));
        return 1;
    }
    if (!rest.startsWith("hex"))
        return 0;
    const qsizetype colon = rest.indexOf(':');
    if (colon < 0)
        return 0;
    const QByteArray kind = rest.left(colon);
    uint32_t type = static_cast<uint32_t>(RegType::Binary);
    if (kind != "hex") {
        if (!kind.startsWith("hex(") || !kind.endsWith(')') ||
            !parseHexNumber(kind.mid(4, kind.size() - 5), type))
            return 0;
    }
    QByteArray hex = rest.mid(colon + 1);
    qsizetype next = at + 1;
    while (hex.endsWith('\\')) {
        if (next >= lines.size() || !isHexContinuation(lines[next].text))
            return 0; // cut off in the middle of the value
        hex.chop(1);
        hex.append(lines[next].text.trimmed());
        ++next;
    }
    if (!parseHexBytes(hex, entry.value.data))
        return 0;
    entry.value.type = static_cast<int>(type);
    if (entry.value.isText()) {
        entry.value.text = hexText(entry.value.data, version, false);
        entry.value.data.clear();
    } else if (type == static_cast<uint32_t>(RegType::MultiString)) {
        entry.value.text = hexText(entry.value.data, version, true);
    }
    return next - at;
}

QByteArray valueLine(const QString& name, const QString& text)
{
    return (name.isEmpty() ? QByteArray("@") : RegistryCodec::quote(name)) + '=' +
           RegistryCodec::quote(text);
}

bool isUtf16(RegistryCodec::Encoding e)
{
    return e != RegistryCodec::Encoding::Utf8;
}

// One UTF-16 code unit of the file at byte offset i.
char16_t unitAt(const QByteArray& bytes, qsizetype i, RegistryCodec::Encoding e)
{
    const auto a = static_cast<uint8_t>(bytes[i]);
    const auto b = static_cast<uint8_t>(bytes[i + 1]);
    return static_cast<char16_t>(e == RegistryCodec::Encoding::Utf16LE ? a | (b << 8)
                                                                       : (a << 8) | b);
}

// Text in UTF-8 as the file holds it.
QByteArray encode(const QByteArray& utf8, RegistryCodec::Encoding e)
{
    if (!isUtf16(e))
        return utf8;
    QStringEncoder encoder(e == RegistryCodec::Encoding::Utf16LE ? QStringEncoder::Utf16LE
                                                                 : QStringEncoder::Utf16BE);
    return encoder(fromUtf8(utf8));
}

QByteArray decode(QByteArrayView raw, RegistryCodec::Encoding e)
{
    if (!isUtf16(e))
        return raw.toByteArray();
    QStringDecoder decoder(e == RegistryCodec::Encoding::Utf16LE ? QStringDecoder::Utf16LE
                                                                 : QStringDecoder::Utf16BE,
                           QStringConverter::Flag::ConvertInitialBom);
    if (raw.size() % 2 == 0)
        return QString(decoder(raw)).toUtf8();
    // A code unit cut in half is read as a change would complete it.
    return QString(decoder(raw.toByteArray() + '\0')).toUtf8();
}

QByteArray withoutLineEnd(QByteArray text)
{
    if (text.endsWith('\n'))
        text.chop(1);
    while (text.endsWith('\r'))
        text.chop(1);
    return text;
}

// The bytes of the line end that close a segment: LF with the CRs before it.
qsizetype lineEndSize(const QByteArray& raw, RegistryCodec::Encoding e)
{
    const qsizetype unit = isUtf16(e) ? 2 : 1;
    if (raw.size() % unit != 0)
        return 0;
    const auto at = [&](qsizetype i) {
        return isUtf16(e) ? unitAt(raw, i, e) : static_cast<char16_t>(raw[i]);
    };
    qsizetype n = raw.size();
    if (n < unit || at(n - unit) != u'\n')
        return 0;
    n -= unit;
    while (n >= unit && at(n - unit) == u'\r')
        n -= unit;
    return raw.size() - n;
}

// Splits the file into lines, each ending after its LF.
QList<Line> splitLines(const QByteArray& bytes, RegistryCodec::Encoding e, qsizetype bomSize)
{
    QList<Line> lines;
    const qsizetype unit = isUtf16(e) ? 2 : 1;
    qsizetype start = 0;
    const auto add = [&](qsizetype end) {
        Line line;
        line.raw = bytes.mid(start, end - start);
        const qsizetype skip = start == 0 ? bomSize : 0;
        line.text = withoutLineEnd(decode(QByteArrayView(line.raw).sliced(skip), e));
        lines.append(line);
        start = end;
    };
    for (qsizetype i = 0; i + unit <= bytes.size(); i += unit) {
        const char16_t c = isUtf16(e) ? unitAt(bytes, i, e) : static_cast<char16_t>(bytes[i]);
        if (c == u'\n')
            add(i + unit);
    }
    if (start < bytes.size())
        add(bytes.size());
    return lines;
}

const QByteArray Header4 = "REGEDIT4";
const QByteArray Header5 = "Windows Registry Editor Version 5.00";

std::optional<RegistryCodec::Version> headerVersion(const QByteArray& trimmed)
{
    if (trimmed.compare(Header4, Qt::CaseInsensitive) == 0)
        return RegistryCodec::Version::Regedit4;
    if (trimmed.compare(Header5, Qt::CaseInsensitive) == 0)
        return RegistryCodec::Version::Version5;
    return std::nullopt;
}

// What a file without a header is taken for: version 5 files are the ones
// exported in UTF-16.
RegistryCodec::Version versionOf(RegistryCodec::Encoding e)
{
    return isUtf16(e) ? RegistryCodec::Version::Version5 : RegistryCodec::Version::Regedit4;
}

bool isBlank(const QByteArray& raw, RegistryCodec::Encoding e)
{
    return decode(raw, e).trimmed().isEmpty();
}

// The segment before `at` is made to end its line, so that a line put after
// it does not join it. A UTF-16 file cut in the middle of a code unit has
// that unit completed first.
void endLineBefore(RegistryCodec::Hive& hive, qsizetype at)
{
    if (at == 0)
        return;
    QByteArray& before = hive.segments[at - 1];
    if (lineEndSize(before, hive.encoding) > 0)
        return;
    if (isUtf16(hive.encoding) && before.size() % 2 != 0)
        before.append('\0');
    before += encode(hive.lineEnd, hive.encoding);
}

// Puts a segment at `at`, moving the later ones on.
void insertSegment(RegistryCodec::Hive& hive, qsizetype at, const QByteArray& raw)
{
    endLineBefore(hive, at);
    hive.segments.insert(at, raw);
    for (RegistryCodec::Key& key : hive.keys) {
        if (key.lastSegment >= at)
            ++key.lastSegment;
        for (RegistryCodec::Entry& entry : key.entries)
            if (entry.segment >= at)
                ++entry.segment;
    }
}

QByteArray encodedLine(const RegistryCodec::Hive& hive, const QByteArray& utf8)
{
    return encode(utf8 + hive.lineEnd, hive.encoding);
}

// A file begun afresh: the header and a blank line, after whatever blank
// or comment lines it held.
void startFile(RegistryCodec::Hive& hive)
{
    hive.keys.clear();
    hive.version = versionOf(hive.encoding);
    QByteArray header =
        encodedLine(hive, hive.version == RegistryCodec::Version::Version5 ? Header5 : Header4);
    if (hive.segments.isEmpty()) {
        // Other importers cannot read a UTF-8 byte-order mark; UTF-16 needs one.
        hive.bom = isUtf16(hive.encoding);
        if (hive.bom)
            header.prepend(encode(QByteArray("\xEF\xBB\xBF"), hive.encoding));
    } else {
        endLineBefore(hive, hive.segments.size());
    }
    hive.segments.append(header);
    hive.segments.append(encode(hive.lineEnd, hive.encoding));
    hive.content = RegistryCodec::Content::Registry;
}

// A key line at the end of the file, between blank lines.
qsizetype appendKeyLine(RegistryCodec::Hive& hive, const QString& path)
{
    const qsizetype end = hive.segments.size();
    endLineBefore(hive, end);
    if (end > 0 && !isBlank(hive.segments.last(), hive.encoding))
        hive.segments.append(encode(hive.lineEnd, hive.encoding));
    hive.segments.append(encodedLine(hive, "[" + path.toUtf8() + "]"));
    const qsizetype at = hive.segments.size() - 1;
    hive.segments.append(encode(hive.lineEnd, hive.encoding));
    hive.keys.append(RegistryCodec::Key{path, {}, at});
    return hive.keys.size() - 1;
}

} // namespace

QByteArray RegistryCodec::quote(const QString& text)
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

RegistryCodec::Hive RegistryCodec::parse(const QByteArray& bytes)
{
    Hive hive;
    qsizetype bomSize = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        hive.bom = true;
        bomSize = 3;
    } else if (bytes.startsWith("\xFF\xFE")) {
        hive.encoding = Encoding::Utf16LE;
        hive.bom = true;
        bomSize = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        hive.encoding = Encoding::Utf16BE;
        hive.bom = true;
        bomSize = 2;
    } else if (bytes.size() >= 2 && bytes[0] != 0 && bytes[1] == 0) {
        hive.encoding = Encoding::Utf16LE; // exported without a mark
    } else if (bytes.size() >= 2 && bytes[0] == 0 && bytes[1] != 0) {
        hive.encoding = Encoding::Utf16BE;
    }
    const QList<Line> lines = splitLines(bytes, hive.encoding, bomSize);
    for (const Line& line : lines) {
        if (lineEndSize(line.raw, hive.encoding) > 0) {
            hive.lineEnd = line.raw.endsWith(encode("\r\n", hive.encoding)) ? "\r\n" : "\n";
            break;
        }
    }

    // The header, after any blank or comment lines; a file of key lines
    // without one is read as well.
    qsizetype first = 0;
    hive.content = Content::Empty;
    hive.version = versionOf(hive.encoding);
    for (; first < lines.size(); ++first) {
        const QByteArray trimmed = lines[first].text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';'))
            continue;
        if (const auto version = headerVersion(trimmed)) {
            hive.content = Content::Registry;
            hive.version = *version;
            ++first;
        } else {
            hive.content = trimmed.startsWith('[') ? Content::Registry : Content::Damaged;
        }
        break;
    }
    for (qsizetype i = 0; i < std::min(first, lines.size()); ++i)
        hive.segments.append(lines[i].raw);
    if (hive.content != Content::Registry) {
        for (qsizetype i = first; i < lines.size(); ++i)
            hive.segments.append(lines[i].raw);
        return hive;
    }

    HiveIndex index(hive);
    qsizetype current = -1; // the key the next values belong to
    for (qsizetype i = first; i < lines.size(); ++i) {
        const qsizetype segment = hive.segments.size();
        const QByteArray trimmed = lines[i].text.trimmed();
        if (trimmed.startsWith('[')) {
            hive.segments.append(lines[i].raw);
            current = -1;
            // "[-...]" deletes a key on import; it names nothing to hold.
            if (!trimmed.endsWith(']') || trimmed.startsWith("[-"))
                continue;
            const QString path = fromUtf8(trimmed.mid(1, trimmed.size() - 2));
            const QStringList parts = keyParts(path);
            if (parts.isEmpty())
                continue;
            current = index.key(parts);
            if (current < 0)
                current = index.addKey(path, parts);
            hive.keys[current].lastSegment = segment;
            continue;
        }
        Entry entry;
        const qsizetype span = trimmed.isEmpty() || trimmed.startsWith(';')
                                   ? 0
                                   : parseValue(lines, i, hive.version, entry);
        QByteArray raw = lines[i].raw;
        for (qsizetype j = 1; j < span; ++j)
            raw += lines[i + j].raw;
        hive.segments.append(raw);
        i += std::max<qsizetype>(span, 1) - 1;
        if (current < 0 || trimmed.isEmpty())
            continue;
        hive.keys[current].lastSegment = segment;
        if (span > 0) {
            entry.segment = segment;
            index.setEntry(current, entry);
        }
    }
    return hive;
}

QByteArray RegistryCodec::serialize(const Hive& hive)
{
    QByteArray out;
    for (const QByteArray& segment : hive.segments)
        out += segment;
    return out;
}

bool RegistryCodec::addKey(Hive& hive, const QString& keyPath)
{
    for (const QChar c : keyPath)
        if (c.unicode() < 0x20)
            return false; // would break the key line
    const QStringList parts = fullParts(keyPath);
    if (parts.size() == 1 || keyPresent(hive, parts))
        return true;
    if (hive.content == Content::Damaged) {
        // What cannot be read is kept in a copy aside, not written over.
        Hive fresh;
        fresh.setAside = true;
        hive = fresh;
    }
    if (hive.content == Content::Empty)
        startFile(hive);
    for (qsizetype n = 2; n <= parts.size(); ++n) {
        const QStringList upper = parts.mid(0, n);
        if (!keyPresent(hive, upper))
            appendKeyLine(hive, upper.join(QLatin1Char('\\')));
    }
    return true;
}

bool RegistryCodec::putString(Hive& hive, const QString& keyPath, const QString& name,
                              const QString& text)
{
    const QStringList parts = fullParts(keyPath);
    if (parts.size() == 1 || !keyPresent(hive, parts))
        return false;
    qsizetype k = findKey(hive, parts);
    if (k < 0)
        k = appendKeyLine(hive, parts.join(QLatin1Char('\\')));

    // The stored text ends at the first NUL, as a string value's data does.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    const QString stored = nul < 0 ? text : text.left(nul);
    const qsizetype at = findEntry(hive.keys[k], name);
    if (at >= 0) {
        Entry& entry = hive.keys[k].entries[at];
        // Unchanged: the line stays as it is, down to bytes that are not
        // UTF-8 and so read as replacement characters, and a text given in
        // hex stays in hex.
        if (entry.value.isText() && entry.value.text == stored)
            return true;
        QByteArray& raw = hive.segments[entry.segment];
        const QByteArray end = raw.right(lineEndSize(raw, hive.encoding));
        // An existing value keeps its name's spelling.
        raw = encode(valueLine(entry.name, stored), hive.encoding) + end;
        entry.value = RegValue{};
        entry.value.text = stored;
        return true;
    }
    Key& key = hive.keys[k];
    const qsizetype segment = key.lastSegment + 1;
    insertSegment(hive, segment, encodedLine(hive, valueLine(name, stored)));
    Entry entry;
    entry.name = name;
    entry.value.text = stored;
    entry.segment = segment;
    hive.keys[k].entries.append(entry);
    hive.keys[k].lastSegment = segment;
    return true;
}

bool RegistryCodec::keyExists(const Hive& hive, const QString& keyPath)
{
    return keyParts(keyPath).isEmpty() || keyPresent(hive, fullParts(keyPath));
}

std::optional<RegValue> RegistryCodec::value(const Hive& hive, const QString& keyPath,
                                             const QString& name)
{
    const qsizetype k = findKey(hive, fullParts(keyPath));
    if (k < 0)
        return std::nullopt;
    const qsizetype e = findEntry(hive.keys[k], name);
    if (e < 0)
        return std::nullopt;
    return hive.keys[k].entries[e].value;
}
