// Reads any bytes as a language catalogue, handed over in reads of any size,
// and compares the entries with a plain reading of the format: lines end at
// CR (with one LF after it), the catalogue at Ctrl-Z; characters 1-20 name
// the entry, 21-29 (trailing blanks off) the file that must exist.
#include "platform/Windows1252.h"
#include "speech/LanguageCatalogue.h"

#include <QByteArray>
#include <QIODevice>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "catalogue check failed: %s\n", what);
    std::abort();
}

// Gives its bytes out a few at a time, as a slow disk or a pipe might.
class Trickle final : public QIODevice
{
public:
    Trickle(QByteArray bytes, qint64 step) : m_bytes(std::move(bytes)), m_step(step)
    {
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 n = std::min({max, m_step, qint64(m_bytes.size()) - m_at});
        std::copy_n(m_bytes.constData() + m_at, n, data);
        m_at += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_step;
    qint64 m_at = 0;
};

// A check name exists when its bytes add up to an even number: some do,
// some do not, and the same name always answers alike.
bool exists(const QString& name)
{
    unsigned sum = 0;
    for (const QChar c : name)
        sum += c.unicode();
    return sum % 2 == 0;
}

QStringList plainReading(QByteArray bytes)
{
    const qsizetype eof = bytes.indexOf('\x1A');
    if (eof >= 0)
        bytes.truncate(eof);
    QList<QByteArray> lines;
    QByteArray current;
    bool started = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            lines.append(current);
            current.clear();
            started = false;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        current.append(bytes[i]);
        started = true;
    }
    if (started)
        lines.append(current);
    QStringList entries;
    for (const QByteArray& line : lines) {
        if (line.size() <= 20)
            continue;
        QByteArray check = line.mid(20, 9);
        while (check.endsWith(' '))
            check.chop(1);
        if (check.isEmpty() || check.contains('\0'))
            continue;
        const QString name = Windows1252::decode(check);
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || !exists(name))
            continue;
        entries << Windows1252::decode(line.left(20));
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte sets the size of the reads, the rest is the catalogue.
    const qint64 step = 1 + data[0] % 64;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1,
                           static_cast<qsizetype>(size - 1));
    Trickle in(bytes, step);
    const QStringList entries = LanguageCatalogue::readEntries(in, exists);
    for (const QString& e : entries)
        if (e.size() > 20)
            fail("an entry longer than 20 characters");
    if (entries != plainReading(bytes))
        fail("entries differ from the plain reading");
    return 0;
}
