#include "modules/BuiltLanguages.h"
#include "platform/linux/DlModuleLoader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Every language the build makes a module for, in catalogue order.
const QStringList Languages = [] {
    QStringList names;
    for (const BuiltLanguage& language : BuiltLanguages)
        names << QString::fromLatin1(language.name);
    return names;
}();

QString moduleDir()
{
    return QStringLiteral(POLYHORA_MODULE_DIR);
}

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

using SetRateVolumeProc = void (*)(int, int);

// Milliseconds one Speak or SpeakDate of the module took on a thread of its
// own.
qint64 speakOnWorker(SpeakProc speak)
{
    QElapsedTimer timer;
    timer.start();
    std::thread worker(speak);
    worker.join();
    return timer.elapsed();
}

// A sound server that accepts connections and then never answers.
class SilentServer final
{
public:
    explicit SilentServer(const QString& path)
    {
        m_fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        m_listening = m_fd >= 0 &&
                      bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                      listen(m_fd, 8) == 0;
    }
    ~SilentServer()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    bool listening() const { return m_listening; }

private:
    int m_fd = -1;
    bool m_listening = false;
};

} // namespace

class TestLanguageModules final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void catalogueNamesEveryModule();
    void speakWithoutSoundServer_data();
    void speakWithoutSoundServer();
    void speakWithSilentSoundServer();
    void onlyTheThreeExports_data() { speakWithoutSoundServer_data(); }
    void onlyTheThreeExports();

private:
    QTemporaryDir m_tmp;
};

void TestLanguageModules::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    // Never reach a real sound server of the machine.
    qputenv("PULSE_SERVER", QFile::encodeName("unix:" + m_tmp.filePath("no-such-socket")));
}

void TestLanguageModules::catalogueNamesEveryModule()
{
    QFile file(QDir(moduleDir()).filePath("LANG.DAT"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.endsWith("\r\n"));
    QCOMPARE(content.count('\n'), content.count("\r\n"));
    QCOMPARE(content.count('\r'), content.count("\r\n"));

    QStringList names;
    const QList<QByteArray> lines = content.left(content.size() - 2).split('\n');
    for (QByteArray line : lines) {
        line.chop(line.endsWith('\r') ? 1 : 0);
        QCOMPARE(line.size(), 29);
        const QString name = QString::fromLatin1(line.left(20));
        const QString fileName = QString::fromLatin1(line.mid(20));
        QCOMPARE(name, name.trimmed().leftJustified(20, QLatin1Char(' ')));
        QCOMPARE(fileName, name.left(5) + ".DLL");
        QVERIFY2(QFileInfo(QDir(moduleDir()).filePath(fileName)).isFile(), qPrintable(fileName));
        names << name.trimmed();
    }
    QCOMPARE(names, Languages);
}

void TestLanguageModules::speakWithoutSoundServer_data()
{
    QTest::addColumn<QString>("fileName");
    for (const QString& language : Languages)
        QTest::newRow(qPrintable(language)) << language.left(5) + ".DLL";
}

// Speak and SpeakDate return promptly, leave no thread behind, and the
// module can be unloaded and loaded again between calls.
void TestLanguageModules::speakWithoutSoundServer()
{
    QFETCH(QString, fileName);
    DlModuleLoader loader({moduleDir()});
    const int threadsBefore = threadCount();
    for (int round = 0; round < 3; ++round) {
        auto module = loader.load(fileName);
        QVERIFY(module);
        const auto speak = reinterpret_cast<SpeakProc>(module->symbol("Speak"));
        const auto speakDate = reinterpret_cast<SpeakProc>(module->symbol("SpeakDate"));
        const auto setRateVolume =
            reinterpret_cast<SetRateVolumeProc>(module->symbol("SetRateVolume"));
        QVERIFY(speak && speakDate && setRateVolume);
        setRateVolume(300, 200);
        for (const SpeakProc proc : {speak, speakDate, speak}) {
            const qint64 ms = speakOnWorker(proc);
            QVERIFY2(ms < 1000, qPrintable(QString("Speaking took %1 ms").arg(ms)));
            // A joined thread can linger in the task list for a moment.
            QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsBefore, 2000);
        }
        module.reset();
        // A joined thread can linger in the task list for a moment.
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsBefore, 2000);
    }
}

void TestLanguageModules::speakWithSilentSoundServer()
{
    const QString socketPath = m_tmp.filePath("silent");
    const SilentServer server(socketPath);
    QVERIFY(server.listening());
    const QByteArray previous = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", QFile::encodeName("unix:" + socketPath));

    DlModuleLoader loader({moduleDir()});
    const int threadsBefore = threadCount();
    for (int round = 0; round < 2; ++round) {
        auto module = loader.load("Engli.DLL");
        QVERIFY(module);
        const auto speak = reinterpret_cast<SpeakProc>(module->symbol("Speak"));
        QVERIFY(speak);
        const qint64 ms = speakOnWorker(speak);
        QVERIFY2(ms < 1000, qPrintable(QString("Speak took %1 ms").arg(ms)));
    }
    // A joined thread can linger in the task list for a moment.
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsBefore, 2000);
    qputenv("PULSE_SERVER", previous);
}

void TestLanguageModules::onlyTheThreeExports()
{
    QFETCH(QString, fileName);
    const QString nm = QStandardPaths::findExecutable("nm");
    if (nm.isEmpty())
        QSKIP("nm is not installed");
    QProcess process;
    process.start(nm, {"-D", "--defined-only", QDir(moduleDir()).filePath(fileName)});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    QStringList symbols;
    const QStringList lines =
        QString::fromLatin1(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines)
        symbols << line.section(' ', -1);
    QCOMPARE(symbols, (QStringList{"SetRateVolume", "Speak", "SpeakDate"}));
}

QTEST_GUILESS_MAIN(TestLanguageModules)
#include "TestLanguageModules.moc"
