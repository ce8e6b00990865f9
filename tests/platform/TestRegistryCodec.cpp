/*
 * Feeds byte arrays to RegistryCodec::parse and looks at the resulting hive from two sides:
 * value() and keyExists() show what was understood, serialize() shows which bytes were kept. One
 * hand-made sample is parsed whole, cut at every length, damaged at random and with doubled CRs. A
 * table of hex strings shows how the header and the encoding decide between single-byte and UTF-16
 * text. Each test parses its own hives, so the tests can run in any order, and none of them
 * touches the disk.
 */
#include "platform/linux/RegistryCodec.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringEncoder>
#include <QTest>

namespace {

// Lookups take a path that starts with a backslash and leaves out the root; the key lines in the
// file carry HKEY_CURRENT_USER in front of it.
const QString Settings = QStringLiteral("\\Software\\Quellmark\\Horavox");

// A file in which every kind of line appears.
const QByteArray Sample = "\xEF\xBB\xBFREGEDIT4\r\n"
                          "; written by hand\r\n"
                          "\"Orphan\"=\"no key above\"\r\n"
                          "\r\n"
                          "[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\r\n"
                          "\"Plain\"=\"text\"\r\n"
                          "\"Escapes\"=\"a\\\\b\\\"c\\nd\\re\"\r\n"
                          "\"NotAnEscape\"=\"C:\\temp\"\r\n"
                          "\"Number\"=dword:0000001e\r\n"
                          "\"Bytes\"=hex:01,ff,00\r\n"
                          "  ; a comment in a key\r\n"
                          "\"Expand\"=hex(2):25,48,4f,4d,45,25,\\\r\n"
                          "  5c,c4,00,41\r\n"
                          "\"Multi\"=hex(7):61,00,62,00,00\r\n"
                          "\"Wide\"=hex(b):01,02,03,04,05,06,07,08\r\n"
                          "@=\"default\"\r\n"
                          "\"NoEquals\"\r\n"
                          "\"Unterminated\"=\"abc\r\n"
                          "\"ShortDword\"=dword:1e\r\n"
                          "\"HalfByte\"=hex:01,f\r\n"
                          "\"Deleted\"=-\r\n"
                          "\"Garbage\"=abc\r\n"
                          "\"Plain\"=\"later wins\"\r\n"
                          "\"  Spaced  \" = \"around\" \r\n"
                          "\r\n"
                          "[-HKEY_CURRENT_USER\\Software\\Gone]\r\n"
                          "\"InGone\"=\"x\"\r\n"
                          "[HKEY_CURRENT_USER\\Software\\Unclosed\r\n"
                          "\"InUnclosed\"=\"x\"\r\n"
                          "[hkey_current_user\\SOFTWARE\\quellmark\\HORAVOX]\r\n"
                          "\"Merged\"=\"same key\"\r\n"
                          "[HKEY_LOCAL_MACHINE\\Software\\Elsewhere]\r\n"
                          "\"Other\"=\"root\"\r\n";

} // namespace

// The export format in memory: what is read from which line, and that no
// byte is lost whatever the bytes are. The file around it is RegistryFile's.
class TestRegistryCodec : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryKindOfLine();
    void hexStringsByVersion_data();
    void hexStringsByVersion();
    void cutShortAndDamagedFilesParseStably();
    void benchmarkParseLargeFile_data();
    void benchmarkParseLargeFile();
};

void TestRegistryCodec::readsEveryKindOfLine()
{
    const RegistryCodec::Hive hive = RegistryCodec::parse(Sample);
    const auto value = [&](const QString& name) {
        return RegistryCodec::value(hive, Settings, name);
    };
    auto text = [&](const QString& name) {
        const auto v = value(name);
        return v && v->isText() ? v->text : QStringLiteral("<none>");
    };
    QCOMPARE(text("Plain"), QString("later wins"));
    QCOMPARE(text("Escapes"), QString("a\\b\"c\nd\re"));
    // Backslash and t is no escape of this format, so both characters stay; only a doubled
    // backslash, an escaped quote, \n and \r are turned into something else above.
    QCOMPARE(text("NotAnEscape"), QString("C:\\temp"));
    // The empty name stands for the key's default value, which the file writes as @.
    QCOMPARE(text(""), QString("default"));
    QCOMPARE(text("  Spaced  "), QString("around"));
    QCOMPARE(text("Merged"), QString("same key"));
    // Text of the expandable type is single-byte in a REGEDIT4 file, up to
    // the first NUL, unexpanded.
    QCOMPARE(value("Expand")->type, static_cast<int>(RegType::ExpandString));
    // Bytes 25 48 4f 4d 45 25 5c c4 give the text; the last two come from the continuation line,
    // and the 41 behind the 00 is dropped.
    QCOMPARE(text("Expand"), QString::fromUtf8("%HOME%\\\u00c4"));

    const auto number = value("Number");
    QCOMPARE(number->type, static_cast<int>(RegType::DWord));
    // The digits 0000001e are written with the high byte first, while the data holds the low byte
    // first.
    QCOMPARE(number->data, QByteArray("\x1e\0\0\0", 4));
    QCOMPARE(value("Bytes")->data, QByteArray("\x01\xff\x00", 3));
    QCOMPARE(value("Multi")->type, static_cast<int>(RegType::MultiString));
    // In 61 00 62 00 00 the NUL between the strings stays as a separator and the closing ones are
    // dropped, which leaves three characters.
    QCOMPARE(value("Multi")->text, QString::fromUtf16(u"a\0b", 3));
    // The type in the brackets is a hexadecimal number: hex(b) is type 11.
    QCOMPARE(value("Wide")->type, 11);
    QCOMPARE(value("Wide")->data, QByteArray("\1\2\3\4\5\6\7\x08"));

    // Each of these has its own reason: no key above it, no equals sign, no closing quote, two
    // digits where a dword has eight, half a byte, a deletion mark, no known form of data, or a
    // key line above that is a deletion, is not closed or belongs to another root.
    for (const char* skipped : {"Orphan", "NoEquals", "Unterminated", "ShortDword", "HalfByte",
                                "Deleted", "Garbage", "InGone", "InUnclosed", "Other"})
        QVERIFY2(!value(skipped), skipped);
    QVERIFY(!RegistryCodec::keyExists(hive, "\\Software\\Gone"));
    QVERIFY(!RegistryCodec::keyExists(hive, "\\Software\\Unclosed"));
    QVERIFY(!RegistryCodec::keyExists(hive, "\\Software\\Elsewhere")); // another root
}

void TestRegistryCodec::hexStringsByVersion_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("utf16");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    const QByteArray v4 = "REGEDIT4", v5 = "Windows Registry Editor Version 5.00";
    const int sz = static_cast<int>(RegType::String),
              expand = static_cast<int>(RegType::ExpandString),
              multi = static_cast<int>(RegType::MultiString);
    QTest::newRow("REGEDIT4, a path to expand")
        << v4 << false << QByteArray("hex(2):24,48,4f,4d,45,2f,61,2e,77,61,76,00") << expand
        << "$HOME/a.wav";
    // Single bytes are read by code page 1252, not as Latin-1: 80 becomes the euro sign and 9f
    // becomes U+0178. Byte 81, which that code page leaves unassigned, comes out as U+0081.
    QTest::newRow("REGEDIT4, the code page")
        << v4 << false << QByteArray("hex(1):46,72,e9,80,9f,81,00") << sz
        << QString::fromUtf16(u"Fr\u00e9\u20ac\u0178\u0081");
    QTest::newRow("REGEDIT4, no NUL")
        << v4 << false << QByteArray("hex(2):61,62") << expand << "ab";
    QTest::newRow("REGEDIT4, bytes after the NUL")
        << v4 << false << QByteArray("hex(1):61,00,62,00") << sz << "a";
    // The header decides before the encoding does: the file is UTF-16, yet 61 00 62 00 under
    // REGEDIT4 is "a" followed by a NUL that ends the text.
    QTest::newRow("REGEDIT4, UTF-16 bytes are single bytes")
        << v4 << true << QByteArray("hex(2):61,00,62,00") << expand << "a";
    QTest::newRow("REGEDIT4, multi-string") << v4 << false << QByteArray("hex(7):61,00,62,63,00,00")
                                            << multi << QString::fromUtf16(u"a\0bc", 4);
    QTest::newRow("version 5 in UTF-16")
        << v5 << true << QByteArray("hex(2):24,00,48,00,4f,00,4d,00,45,00,2f,00,61,00,00,00")
        << expand << "$HOME/a";
    // The same rule the other way round: version 5 means two bytes per character even when the
    // file around them is UTF-8.
    QTest::newRow("version 5 in UTF-8")
        << v5 << false << QByteArray("hex(2):24,00,48,00,4f,00,4d,00,45,00,00,00") << expand
        << "$HOME";
    // The pairs 3d d8 and 00 de are the surrogates D83D and DE00, which together make U+1F600.
    QTest::newRow("version 5, beyond the first plane")
        << v5 << true << QByteArray("hex(1):3d,d8,00,de,00,00") << sz
        << QString::fromUtf16(u"\U0001F600");
    // A last byte without its partner is left out of the text: 61 00 62 gives only "a".
    QTest::newRow("version 5, odd byte")
        << v5 << false << QByteArray("hex(1):61,00,62") << sz << "a";
    QTest::newRow("version 5, multi-string")
        << v5 << true << QByteArray("hex(7):61,00,00,00,62,00,00,00,00,00") << multi
        << QString::fromUtf16(u"a\0b", 3);
    // Without a header the encoding of the file decides, so this row and the next reach the same
    // text from different bytes.
    QTest::newRow("no header, UTF-8: single bytes")
        << QByteArray() << false << QByteArray("hex(2):61,e4,00") << expand
        << QString::fromUtf16(u"a\u00e4");
    QTest::newRow("no header, UTF-16: UTF-16LE")
        << QByteArray() << true << QByteArray("hex(2):61,00,e4,00,00,00") << expand
        << QString::fromUtf16(u"a\u00e4");
}

// Strings in hex form read by the file's version, used like plain strings,
// and kept in their bytes until the text is changed; then only their line
// changes.
void TestRegistryCodec::hexStringsByVersion()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, utf16);
    QFETCH(QByteArray, hex);
    QFETCH(int, type);
    QFETCH(QString, text);
    const auto inFile = [&](const QByteArray& utf8) {
        if (!utf16)
            return utf8;
        // The encoder writes no byte-order mark unless asked to, so FF FE is put in front by hand.
        QStringEncoder encoder(QStringEncoder::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(encoder(QString::fromUtf8(utf8)));
    };
    const QByteArray head = (header.isEmpty() ? QByteArray() : header + "\r\n\r\n") +
                            "[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\r\n";
    // A line behind the value under test, to show that a change to that value leaves its
    // neighbour's bytes alone.
    const QByteArray after = "\"After\"=\"z\"\r\n";
    const QByteArray bytes = inFile(head + "\"V\"=" + hex + "\r\n" + after);

    RegistryCodec::Hive hive = RegistryCodec::parse(bytes);
    QCOMPARE(RegistryCodec::serialize(hive), bytes);
    const auto value = RegistryCodec::value(hive, Settings, "V");
    QVERIFY(value);
    QCOMPARE(value->type, type);
    QCOMPARE(value->text, text);
    QCOMPARE(value->isText(), type != static_cast<int>(RegType::MultiString));
    if (!value->isText())
        return;

    // Putting the text that is already there must not turn the hex form into a quoted string, so
    // the bytes stay as they were.
    QVERIFY(RegistryCodec::putString(hive, Settings, "V", text));
    QCOMPARE(RegistryCodec::serialize(hive), bytes);
    // A text that differs replaces the hex line by a quoted one, and the type becomes the plain
    // string type even where it was the expandable one.
    QVERIFY(RegistryCodec::putString(hive, Settings, "V", text + "!"));
    QCOMPARE(RegistryCodec::serialize(hive),
             inFile(head + "\"V\"=" + RegistryCodec::quote(text + "!") + "\r\n" + after));
    QCOMPARE(RegistryCodec::value(hive, Settings, "V")->type, static_cast<int>(RegType::String));
}

// The values of all prefixes that end at a line end are gathered first; a prefix cut anywhere else
// may then hold only values from that set. The whole file alone would not do as a measure: "Plain"
// is "text" until its second line is reached and "later wins" from there on.
void TestRegistryCodec::cutShortAndDamagedFilesParseStably()
{
    // The texts and numbers that files cut at a line end hold.
    auto valuesOf = [](const RegistryCodec::Hive& hive) {
        QSet<QString> values;
        for (const RegistryCodec::Key& key : hive.keys)
            for (const RegistryCodec::Entry& e : key.entries)
                if (e.value.type == 1 || e.value.type == 4)
                    values << key.path + '|' + e.name + '|' + e.value.text + '|' +
                                  QString::fromLatin1(e.value.data.toHex());
        return values;
    };
    QSet<QString> whole;
    // The test for the end comes first, so that Sample[n] is not read past the last byte. left(n)
    // leaves out the LF itself but keeps the CR before it.
    for (qsizetype n = 0; n <= Sample.size(); ++n)
        if (n == Sample.size() || Sample[n] == '\n')
            whole += valuesOf(RegistryCodec::parse(Sample.left(n)));

    // Gives back a bool so that the caller can name the cut or the bytes in its message. Damaged
    // input passes cut as false, since a changed byte can make a new value that is whole, such as
    // another letter inside a text.
    auto check = [&](const QByteArray& bytes, bool cut) {
        const RegistryCodec::Hive hive = RegistryCodec::parse(bytes);
        // Every byte is kept as it was read.
        if (RegistryCodec::serialize(hive) != bytes)
            return false;
        // A file cut anywhere never yields a text or number that is not whole.
        return !cut || whole.contains(valuesOf(hive));
    };

    for (qsizetype n = 0; n <= Sample.size(); ++n)
        QVERIFY2(check(Sample.left(n), true), qPrintable(QString("cut at %1").arg(n)));

    // The fixed seed gives the same 2000 damaged files on each run, so a failure can be repeated.
    // Each file gets one to eight changes.
    QRandomGenerator random(11);
    for (int round = 0; round < 2000; ++round) {
        QByteArray damaged = Sample;
        const int changes = 1 + random.bounded(8);
        for (int i = 0; i < changes; ++i)
            damaged[random.bounded(damaged.size())] = static_cast<char>(random.bounded(256));
        QVERIFY2(check(damaged, false), damaged.toPercentEncoding().constData());
    }

    // CR CR LF line ends, as a CRLF file converted once too often has: a
    // save must not take a CR off a kept line each time.
    QByteArray doubled = Sample;
    doubled.replace("\r\n", "\r\r\n");
    QVERIFY(check(doubled, false));
    // The additional CR belongs to the line end and not to the value, so the texts and numbers
    // equal those of the undoubled file.
    QCOMPARE(valuesOf(RegistryCodec::parse(doubled)), valuesOf(RegistryCodec::parse(Sample)));
}

// Every read of a value parses the whole file, so its size must cost no more
// than linear time, however many keys or values other programs keep in it.
void TestRegistryCodec::benchmarkParseLargeFile_data()
{
    // True grows the number of keys, false the number of values in one key, because a slow search
    // could hide in either. Comparing each new name with all earlier ones would take about 200
    // million comparisons for 20000 names.
    QTest::addColumn<bool>("keys");
    QTest::newRow("20000 keys") << true;
    QTest::newRow("20000 values in one key") << false;
}

void TestRegistryCodec::benchmarkParseLargeFile()
{
    QFETCH(bool, keys);
    const int count = 20000;
    QByteArray bytes = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n";
    for (int i = 0; i < count; ++i)
        bytes += keys ? "[HKEY_CURRENT_USER\\Software\\K" + QByteArray::number(i) + "]\n"
                      : "\"V" + QByteArray::number(i) + "\"=\"x\"\n";
    RegistryCodec::Hive hive;
    // The body runs once, and the hive is declared outside it so that the counts below can show
    // that the timed parse really read everything. The time itself is reported, not checked.
    QBENCHMARK_ONCE
    {
        hive = RegistryCodec::parse(bytes);
    }
    // With many keys there is one more than the count, the Software key of the opening lines, and
    // that first key holds no values.
    QCOMPARE(hive.keys.size(), keys ? count + 1 : 1);
    QCOMPARE(hive.keys.first().entries.size(), keys ? 0 : count);
}

// The tests need no window system, so the main function made here sets up a core application only.
QTEST_GUILESS_MAIN(TestRegistryCodec)
#include "TestRegistryCodec.moc"
