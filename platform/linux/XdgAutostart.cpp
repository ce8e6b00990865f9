#include "platform/linux/XdgAutostart.h"

#include "platform/PolyhoraError.h"
#include "platform/RegularFile.h"
#include "platform/linux/CheckedSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// An autostart entry is a few lines; anything larger is not one of ours.
constexpr qint64 MaxEntrySize = 64 * 1024;

QString tr(const char* text)
{
    return QCoreApplication::translate("XdgAutostart", text);
}

// The escapes of a desktop entry's string values.
QString escapedString(const QString& value)
{
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

XdgAutostart::XdgAutostart(QString entryPath, QString program, QString workingDirectory)
    : m_entryPath(std::move(entryPath)), m_program(std::move(program)),
      m_workingDirectory(std::move(workingDirectory))
{}

QString XdgAutostart::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/org.polyhora.Polyhora.desktop");
}

QString XdgAutostart::execValue(const QString& program)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = false;
    for (const QChar c : program)
        quote = quote || reserved.contains(c);
    QString arg;
    if (quote) {
        arg += QLatin1Char('"');
        for (const QChar c : program) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                arg += QLatin1Char('\\');
            arg += c;
        }
        arg += QLatin1Char('"');
    } else {
        arg = program;
    }
    // Field codes start with %; a literal one is doubled.
    arg.replace(QLatin1Char('%'), QLatin1String("%%"));
    return escapedString(arg);
}

QByteArray XdgAutostart::entryText() const
{
    // No DBusActivatable: a desktop that honoured it would activate the
    // clock, which brings its window forward, where a start from the tray
    // should stay hidden.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Polyhora\n"
                                        "Exec=%1\n"
                                        "Path=%2\n"
                                        "Icon=polyhora\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(execValue(m_program), escapedString(m_workingDirectory));
    return text.toUtf8();
}

bool XdgAutostart::isEnabled() const
{
    QFile file;
    QString reason;
    if (RegularFile::open(m_entryPath, MaxEntrySize, file, reason) != RegularFile::Status::Opened)
        return false;
    // An entry the desktop's own settings turned off stays, marked so.
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup &&
                 (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false"))
            return false;
    }
    return true;
}

void XdgAutostart::setEnabled(bool enabled)
{
    const QString shownPath = QDir::toNativeSeparators(m_entryPath);
    if (!enabled) {
        QFile entry(m_entryPath);
        if (entry.exists() && !entry.remove())
            throw PolyhoraError(tr("The clock cannot be kept from starting with the desktop: "
                                   "%1 cannot be removed (%2).")
                                    .arg(shownPath, entry.errorString()));
        return;
    }
    const auto failed = [&](const QString& why) {
        return PolyhoraError(
            tr("The clock cannot be set to start with the desktop: %1 cannot be written (%2).")
                .arg(shownPath, why));
    };
    // A folder that cannot be made shows in the open's error.
    QDir().mkpath(QFileInfo(m_entryPath).absolutePath());
    QSaveFile file(m_entryPath);
    if (!file.open(QIODevice::WriteOnly))
        throw failed(file.errorString());
    QString why;
    if (!CheckedSave::writeAndCommit(file, entryText(), why))
        throw failed(why);
}
