#include "tests/platform/TestCanberraSound.h"

#include "platform/linux/CanberraSound.h"
#include "tests/doubles/StandInFile.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {
// A PCM wave of silence.
bool writeWave(const QString& path, int milliseconds)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const quint32 rate = 8000;
    const quint32 samples = rate * quint32(milliseconds) / 1000;
    const quint32 dataBytes = samples * 2;
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (quint32 i = 0; i < samples; ++i)
        out << qint16(0);
    return out.status() == QDataStream::Ok;
}

void pointAt(const QString& socket)
{
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
}
} // namespace

void TestCanberraSound::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Only the sound server the test names may answer, never another one on
    // the machine or a sound card.
    qputenv("CANBERRA_DRIVER", "pulse");
    QVERIFY(writeWave(m_dir.filePath(QStringLiteral("good.wav")), 200));
    QVERIFY(writeWave(m_dir.filePath(QStringLiteral("long.wav")), 5000));
    QFile corrupt(m_dir.filePath(QStringLiteral("corrupt.wav")));
    QVERIFY(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24);
    // A FIFO nobody writes to: opening it for reading the ordinary way waits
    // for ever.
    QVERIFY(StandInFile::place(QStringLiteral("fifo"), m_dir.filePath(QStringLiteral("fifo.wav"))));
}

void TestCanberraSound::cleanupTestCase()
{
    if (m_server) {
        m_server->terminate();
        if (!m_server->waitForFinished(5000))
            m_server->kill();
        m_server->waitForFinished(5000);
    }
}

void TestCanberraSound::noServerFallsBackToSystemBeep()
{
    pointAt(m_dir.filePath(QStringLiteral("nobody-listens")));
    int systemBeeps = 0;
    CanberraSound sound([&] { ++systemBeeps; });
    QVERIFY(!sound.open());
    sound.playWave(m_dir.filePath(QStringLiteral("missing.wav")));
    QCOMPARE(sound.lastOutcome(), CanberraSound::Outcome::SystemBeep);
    sound.beep();
    QCOMPARE(sound.lastOutcome(), CanberraSound::Outcome::SystemBeep);
    sound.playWave(m_dir.filePath(QStringLiteral("good.wav")));
    QCOMPARE(sound.lastOutcome(), CanberraSound::Outcome::SystemBeep);
    QCOMPARE(systemBeeps, 3);
}

bool TestCanberraSound::startServer()
{
    if (m_server)
        return m_server->state() == QProcess::Running;
    const QString exe = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (exe.isEmpty())
        return false;
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_socket = m_dir.filePath(QStringLiteral("native"));

    m_server = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.remove(QStringLiteral("PULSE_SERVER"));
    m_server->setProcessEnvironment(env);
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server->start(exe, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                          "--use-pid-file=no", "--disable-shm=yes", "--log-level=error", "-L",
                          "module-native-protocol-unix auth-anonymous=1 socket=" + m_socket, "-L",
                          "module-null-sink sink_name=nullsink"});
    if (!m_server->waitForStarted(5000))
        return false;
    for (int i = 0; i < 100 && !QFileInfo::exists(m_socket); ++i)
        QTest::qWait(50);
    return QFileInfo::exists(m_socket);
}

void TestCanberraSound::withServer_data()
{
    QTest::addColumn<QString>("file"); // empty: beep()
    QTest::addColumn<CanberraSound::Outcome>("outcome");

    using O = CanberraSound::Outcome;
    QTest::newRow("beep") << QString() << O::Event;
    QTest::newRow("good file") << "good.wav" << O::File;
    QTest::newRow("missing file") << "missing.wav" << O::Event;
    QTest::newRow("corrupt file") << "corrupt.wav" << O::Event;
    QTest::newRow("folder") << "." << O::Event;
    QTest::newRow("FIFO") << "fifo.wav" << O::Event;
    QTest::newRow("endless device") << "/dev/zero" << O::Event;
    QTest::newRow("empty path") << "<empty>" << O::Event;
}

void TestCanberraSound::withServer()
{
    QFETCH(QString, file);
    QFETCH(CanberraSound::Outcome, outcome);
    if (!startServer())
        QSKIP("no private sound server could be started");
    pointAt(m_socket);
    int systemBeeps = 0;
    CanberraSound sound([&] { ++systemBeeps; });
    if (!sound.open())
        QSKIP("libcanberra cannot reach the sound server");

    if (file.isEmpty())
        sound.beep();
    else if (file == QLatin1String("<empty>"))
        sound.playWave(QString());
    else
        sound.playWave(file.startsWith(QLatin1Char('/')) ? file : m_dir.filePath(file));
    QCOMPARE(sound.lastOutcome(), outcome);
    QCOMPARE(systemBeeps, 0);
}

QString TestCanberraSound::whyNoStreams(CanberraSound& sound)
{
    if (!startServer())
        return QStringLiteral("no private sound server could be started");
    m_pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    if (m_pactl.isEmpty())
        return QStringLiteral("pactl is missing");
    pointAt(m_socket);
    if (!sound.open())
        return QStringLiteral("libcanberra cannot reach the sound server");
    return {};
}

QByteArray TestCanberraSound::sinkInputs(const QStringList& how) const
{
    QProcess p;
    p.start(m_pactl, QStringList{"list"} + how + QStringList{"sink-inputs"});
    p.waitForFinished(5000);
    return p.readAllStandardOutput();
}

void TestCanberraSound::newSignalCutsOldOne()
{
    CanberraSound sound([] {});
    if (const QString why = whyNoStreams(sound); !why.isEmpty())
        QSKIP(qPrintable(why));

    auto streams = [&] { return sinkInputs({"short"}).count('\n'); };
    // Each signal outlives the next one's start; only the newest may play.
    for (int i = 0; i < 4; ++i) {
        sound.playWave(m_dir.filePath(QStringLiteral("long.wav")));
        QCOMPARE(sound.lastOutcome(), CanberraSound::Outcome::File);
    }
    QTRY_COMPARE_WITH_TIMEOUT(streams(), 1, 5000);
    sound.beep();
    QCOMPARE(sound.lastOutcome(), CanberraSound::Outcome::Event);
    sound.playWave(m_dir.filePath(QStringLiteral("long.wav")));
    QTRY_COMPARE_WITH_TIMEOUT(streams(), 1, 5000);
}

// The file the library plays is the one that was checked: it gets the open
// descriptor, which stays open while the sound plays, never the name, which
// could name a FIFO or another file by the time the library opens it.
void TestCanberraSound::fileGoesByItsCheckedDescriptor()
{
    CanberraSound sound([] {});
    if (const QString why = whyNoStreams(sound); !why.isEmpty())
        QSKIP(qPrintable(why));

    const QString wave = m_dir.filePath(QStringLiteral("long.wav"));
    sound.playWave(wave);
    QCOMPARE(sound.lastOutcome(), CanberraSound::Outcome::File);
    const QRegularExpression named(QStringLiteral("media\\.filename = \"([^\"]*)\""));
    QString given;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QRegularExpressionMatch m = named.match(sinkInputs({}));
            given = m.captured(1);
            return m.hasMatch();
        }(),
        5000);
    QVERIFY2(given.startsWith(QLatin1String("/proc/self/fd/")), qPrintable(given));
    // Our own descriptor of that number is the wave file, open while it plays.
    QCOMPARE(QFileInfo(given).symLinkTarget(), QFileInfo(wave).canonicalFilePath());
}

QTEST_MAIN(TestCanberraSound)
