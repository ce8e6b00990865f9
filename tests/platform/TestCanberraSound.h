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
    // Empty once the server runs, pactl is there and `sound` reaches the
    // server; otherwise why not.
    QString whyNoStreams(class CanberraSound& sound);
    // pactl's list of the server's streams.
    QByteArray sinkInputs(const QStringList& how) const;

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_server;
    QString m_socket;
    QString m_pactl;
};
