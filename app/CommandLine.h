#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// What the program was asked to do on its command line.
class CommandLine final
{
public:
    enum class Status
    {
        Run,     // start or reach the clock, as the flags say
        Help,    // print the usage and end
        Version, // print the version and end
        Error    // print why and the usage to standard error, end with 2
    };

    CommandLine();

    // `arguments` starts with the program's own name.
    void parse(const QStringList& arguments);

    Status status() const { return m_status; }
    bool speak() const { return m_speak; }
    bool speakDate() const { return m_speakDate; }
    bool show() const { return m_show; }
    // Why the command line was refused, one sentence.
    const QString& error() const { return m_error; }

    // The usage text; needs the application object for its name.
    QString helpText() const;

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_speakOption;
    QCommandLineOption m_speakDateOption;
    QCommandLineOption m_showOption;
    QCommandLineOption m_helpOption;
    QCommandLineOption m_versionOption;
    Status m_status = Status::Run;
    bool m_speak = false;
    bool m_speakDate = false;
    bool m_show = false;
    QString m_error;
};
