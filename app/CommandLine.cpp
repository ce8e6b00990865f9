#include "app/CommandLine.h"

#include <QCoreApplication>

CommandLine::CommandLine()
    : m_speakOption(QStringLiteral("speak"),
                    QCoreApplication::translate(
                        "CommandLine",
                        "Say the time now in the selected language. The running clock "
                        "says it; without one, it is said once and no window opens.")),
      m_speakDateOption(QStringLiteral("speak-date"),
                        QCoreApplication::translate(
                            "CommandLine",
                            "Say today's date in the selected language, as --speak says the "
                            "time.")),
      m_showOption(QStringLiteral("show"),
                   QCoreApplication::translate(
                       "CommandLine", "Bring the running clock to the front, or start it.")),
      m_helpOption({QStringLiteral("h"), QStringLiteral("help")},
                   QCoreApplication::translate("CommandLine", "Show this help and end.")),
      m_versionOption({QStringLiteral("v"), QStringLiteral("version")},
                      QCoreApplication::translate("CommandLine", "Show the version and end."))
{
    m_parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "A desktop clock that shows and speaks the time. Only one copy runs in "
                       "a session: starting it again brings that copy to the front."));
    m_parser.addOption(m_helpOption);
    m_parser.addOption(m_versionOption);
    m_parser.addOption(m_speakOption);
    m_parser.addOption(m_speakDateOption);
    m_parser.addOption(m_showOption);
}

void CommandLine::parse(const QStringList& arguments)
{
    m_status = Status::Run;
    m_error.clear();
    if (!m_parser.parse(arguments)) {
        m_status = Status::Error;
        m_error = m_parser.errorText();
        return;
    }
    if (!m_parser.positionalArguments().isEmpty()) {
        m_status = Status::Error;
        m_error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                      .arg(m_parser.positionalArguments().first());
        return;
    }
    if (m_parser.isSet(m_helpOption)) {
        m_status = Status::Help;
        return;
    }
    if (m_parser.isSet(m_versionOption)) {
        m_status = Status::Version;
        return;
    }
    m_speak = m_parser.isSet(m_speakOption);
    m_speakDate = m_parser.isSet(m_speakDateOption);
    m_show = m_parser.isSet(m_showOption);
}

QString CommandLine::helpText() const
{
    QString text = m_parser.helpText();
    // Installed, the program runs through a launcher from a folder of its
    // own; the usage names the command a user types.
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    const QString usage = QCoreApplication::translate("CommandLine", "Usage: %1 [options]")
                              .arg(QCoreApplication::applicationName());
    return end < 0 ? usage : usage + text.mid(end);
}
