// Prints what the settings file's lock costs, the folder lock the program
// uses (flock, with a helper thread for the time limit) beside Qt's
// QLockFile: a lock and unlock that nobody else wants, and how long after
// another process lets go the waiting one has the lock. The two are measured
// by turns, round after round, and given as median (min-max).
//
// bench_lock [rounds]; `bench_lock --hold KIND FOLDER MS` is the other
// process of a hand-over.

#include "platform/linux/FolderLock.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock; // CLOCK_MONOTONIC, the same in every process

constexpr std::chrono::seconds Limit(5); // as the settings file waits
constexpr int PairsPerRound = 500;

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

QString lockFileOf(const QString& folder)
{
    return folder + QStringLiteral("/registry.reg.lock");
}

// One of the two locks, taken and let go.
class Lock
{
public:
    Lock(bool qt, QString folder)
        : m_qt(qt), m_folder(std::move(folder)), m_file(lockFileOf(m_folder))
    {}
    bool take()
    {
        return m_qt ? m_file.tryLock(static_cast<int>(
                          std::chrono::duration_cast<std::chrono::milliseconds>(Limit).count()))
                    : m_folderLock.lock(m_folder, Limit);
    }
    void release()
    {
        if (m_qt)
            m_file.unlock();
        else
            m_folderLock.unlock();
    }

private:
    bool m_qt;
    QString m_folder;
    QLockFile m_file;
    FolderLock m_folderLock;
};

// The other process: takes the lock, says so, holds it, and prints the
// moment it let go once it has.
int hold(bool qt, const QString& folder, int ms)
{
    Lock lock(qt, folder);
    if (!lock.take())
        return 1;
    std::printf("held\n");
    std::fflush(stdout);
    QThread::msleep(static_cast<unsigned long>(ms));
    const long long released = nowNs();
    lock.release();
    std::printf("%lld\n", released);
    std::fflush(stdout);
    return 0;
}

double uncontendedMicroseconds(bool qt, const QString& folder)
{
    Lock lock(qt, folder);
    const auto start = Clock::now();
    for (int i = 0; i < PairsPerRound; ++i) {
        if (!lock.take())
            std::exit(1);
        lock.release();
    }
    const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
    return spent.count() / PairsPerRound;
}

// Milliseconds from the other process's release to this one's lock.
double handOverMilliseconds(bool qt, const QString& folder, int holdMs)
{
    QProcess other;
    other.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--hold"), qt ? QStringLiteral("qt") : QStringLiteral("flock"),
                 folder, QString::number(holdMs)});
    while (!other.canReadLine())
        if (!other.waitForReadyRead(10000))
            std::exit(1);
    if (other.readLine().trimmed() != "held")
        std::exit(1);
    Lock lock(qt, folder);
    if (!lock.take())
        std::exit(1);
    const long long taken = nowNs();
    lock.release();
    if (!other.waitForFinished(10000))
        std::exit(1);
    const long long released = other.readAll().trimmed().toLongLong();
    return static_cast<double>(taken - released) / 1e6;
}

struct Figures
{
    std::vector<double> values;
    std::string text(const char* unit) const
    {
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.3g %s (%.3g-%.3g)", v[v.size() / 2], unit, v.front(),
                      v.back());
        return buf;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--hold"))
        return hold(args[2] == QLatin1String("qt"), args[3], args[4].toInt());

    const int rounds = args.size() > 1 ? std::max(1, args[1].toInt()) : 15;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString folder = dir.path();
    QRandomGenerator random(26);
    Figures pairs[2], handOver[2];
    for (int round = 0; round < rounds; ++round) {
        // Held for a while that does not fall in step with QLockFile's polling.
        const int holdMs = 50 + random.bounded(400);
        for (const bool qt : {round % 2 == 1, round % 2 == 0}) {
            pairs[qt].values.push_back(uncontendedMicroseconds(qt, folder));
            handOver[qt].values.push_back(handOverMilliseconds(qt, folder, holdMs));
        }
    }
    std::printf("settings file lock, %d rounds by turns: median (min-max)\n", rounds);
    std::printf("%-28s %-30s %s\n", "", "flock + helper thread", "QLockFile");
    std::printf("%-28s %-30s %s\n", "lock + unlock, uncontended", pairs[0].text("us").c_str(),
                pairs[1].text("us").c_str());
    std::printf("%-28s %-30s %s\n", "hand-over after a release", handOver[0].text("ms").c_str(),
                handOver[1].text("ms").c_str());
    return 0;
}
