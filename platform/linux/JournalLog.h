#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Qt's messages go to stderr as ever, and to the systemd journal as well
// when stderr does not go there already: a program started from a desktop
// menu or at log-in writes its stderr where no one looks, and a settings
// store that failed as the session ended must still be found.
class JournalLog final
{
public:
    static constexpr const char* SocketPath = "/run/systemd/journal/socket";

    // Installs the message handler for the whole process; `identifier`
    // names the program in the journal.
    static void install(const char* identifier);

    // One journal entry in the journal's native form.
    static QByteArray entry(QtMsgType type, const QString& message, const QByteArray& identifier);
    // Sends an entry to the journal's socket; false when there is no journal.
    static bool send(const QByteArray& entry, const QByteArray& socketPath = SocketPath);
    // True when stderr is the journal's stream (systemd says so in
    // JOURNAL_STREAM), so that a message would be there twice.
    static bool stderrIsJournal();
};
