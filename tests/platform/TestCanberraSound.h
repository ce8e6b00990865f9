#pragma once

#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

class TestCanberraSound final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void noServerFallsBackToSystemBeep();
    void withServer_data();
    void withServer();
    void newSignalCutsOldOne();
    void fileGoesByItsCheckedDescriptor();

private:
    bool startServer();

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_server;
    QString m_socket;
};
