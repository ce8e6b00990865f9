#include "app/CommandLine.h"
#include "app/SpeakOnce.h"
#include "app/TMainForm.h"
#include "display/ButtonIconStyle.h"
#include "display/TextDisplay.h"
#include "platform/ExecModalRunner.h"
#include "platform/Services.h"
#include "platform/UiCallBridge.h"
#include "platform/WindowFonts.h"
#include "platform/linux/CanberraSound.h"
#include "platform/linux/DesktopHelpViewer.h"
#include "platform/linux/DesktopNotifications.h"
#include "platform/linux/DlModuleLoader.h"
#include "platform/linux/EventFdWake.h"
#include "platform/linux/JournalLog.h"
#include "platform/linux/PulseServerProbe.h"
#include "platform/linux/QtFileChooser.h"
#include "platform/linux/QtFontChooser.h"
#include "platform/linux/QtMessageBoxes.h"
#include "platform/linux/QtShellIcon.h"
#include "platform/linux/RegistryFile.h"
#include "platform/linux/SessionInstance.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/TerminationSignals.h"
#include "platform/linux/ThreadedSound.h"
#include "platform/linux/TimerFdTickSource.h"
#include "platform/linux/XdgAutostart.h"
#include "translations/UiLanguage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSessionManager>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Minimize-to-tray, the stored place and stay-on-top need X11: under
// Wayland, run on Xwayland unless the user chose a platform, and natively
// when the X server refuses the connection.
void preferX11()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

// Under X the toolkit sends window contents through shared memory and waits
// for the server to report each copy done: a second wake-up for every new
// time, for a window so small that a plain copy costs the server less. Set
// before the application object, which reads it; a user's own setting stays.
// Returns whether it was set here, so that it can be taken back before any
// program started from this one inherits it.
bool plainWindowCopies()
{
    if (qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        return false;
    qputenv("QT_XCB_NO_MITSHM", "1");
    return true;
}

// Where a folder of the program's own lies, in the build tree and installed.
QStringList programDirs(const QStringList& relatives)
{
    const QDir exe(QCoreApplication::applicationDirPath());
    QStringList dirs;
    for (const QString& r : relatives)
        dirs << QDir::cleanPath(exe.filePath(r));
    return dirs;
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("polyhora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(POLYHORA_VERSION));
}

// The desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads
// them), for the windows, the messages and Qt's own dialogs.
void showDesktopLanguage(UiLanguage& language)
{
    language.install(UiLanguage::choose(QLocale::system().uiLanguages()));
}

void printLine(std::FILE* to, const QString& text)
{
    std::fprintf(to, "%s\n", text.toLocal8Bit().constData());
}

void printError(const QString& text)
{
    printLine(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + text);
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The language modules' folders: beside the program when installed, in
// ../lib/polyhora in the build tree.
QStringList moduleDirs()
{
    return programDirs({QStringLiteral("."), QStringLiteral("../lib/polyhora")});
}

// Help, version or a refused command line: printed, and the program ends.
int printAndEnd(int argc, char** argv)
{
    QCoreApplication core(argc, argv);
    nameApplication();
    UiLanguage language;
    showDesktopLanguage(language);
    // Parsed again now that the translations are in: the help's texts are
    // taken when the options are made.
    CommandLine commandLine;
    commandLine.parse(argumentsOf(argc, argv));
    switch (commandLine.status()) {
    case CommandLine::Status::Help:
        std::fputs(commandLine.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Status::Version:
        printLine(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                              QCoreApplication::applicationVersion());
        return 0;
    case CommandLine::Status::Error:
    case CommandLine::Status::Run:
        break;
    }
    printError(commandLine.error());
    std::fputs(commandLine.helpText().toLocal8Bit().constData(), stderr);
    return 2;
}

// Longest a phrase takes to say, with room to spare: a module that is still
// speaking after it has hung.
constexpr std::chrono::seconds SpeakLimit(10);
// A request to the running copy may wait for the phrase being spoken, then
// is said itself.
constexpr std::chrono::seconds HeardLimit = 2 * SpeakLimit;

// One phrase for --speak or --speak-date: the running copy says it, or
// this process says it once with no window.
int sayOnce(SpeakOnce::What what)
{
    const QString method =
        what == SpeakOnce::What::Date ? QStringLiteral("SpeakDate") : QStringLiteral("Speak");
    QString why;
    switch (SessionInstance::speakRunning(method, HeardLimit, &why)) {
    case SessionInstance::Call::Done:
        return 0;
    case SessionInstance::Call::Failed:
        printError(why);
        return 1;
    case SessionInstance::Call::NoAnswer:
        // A key that should say the time says it: a hung clock is told of,
        // and the time is said here instead.
        printError(why);
        break;
    case SessionInstance::Call::NotRunning:
        break;
    }
    RegistryFile registry(RegistryFile::defaultPath());
    DlModuleLoader modules(moduleDirs());
    SpeakOnce once(
        registry, modules, [] { return true; }, SpeakLimit);
    const SpeakOnce::Result result = once.run(QDir::currentPath(), what);
    if (!result.message.isEmpty())
        printError(result.message);
    if (result.abandoned) {
        // A module still inside Speak must not be unloaded under it.
        std::fflush(stderr);
        std::_Exit(result.exitStatus);
    }
    return result.exitStatus;
}

// --speak or --speak-date (or both: the time, then the date) without
// --show.
int speakAndEnd(int argc, char** argv, const CommandLine& commandLine)
{
    QCoreApplication core(argc, argv);
    nameApplication();
    UiLanguage language;
    showDesktopLanguage(language);
    std::vector<SpeakOnce::What> asked;
    if (commandLine.speak())
        asked.push_back(SpeakOnce::What::Time);
    if (commandLine.speakDate())
        asked.push_back(SpeakOnce::What::Date);
    if (!PulseServerProbe::reachable()) {
        printError(SpeakOnce::soundServerMissing(asked.front()));
        return 1;
    }
    for (const SpeakOnce::What what : asked) {
        if (const int status = sayOnce(what); status != 0)
            return status;
    }
    return 0;
}

// A copy runs already: it shows itself (and speaks, if asked); this one ends.
// The launcher's token goes with it, so that the desktop lets the running
// copy take the focus.
int handOver(const CommandLine& commandLine, const QVariantMap& platformData)
{
    QString why;
    SessionInstance::Call call = SessionInstance::activateRunning(platformData, &why);
    if (call == SessionInstance::Call::Done && commandLine.speak())
        call = SessionInstance::speakRunning(QStringLiteral("Speak"), HeardLimit, &why);
    if (call == SessionInstance::Call::Done && commandLine.speakDate())
        call = SessionInstance::speakRunning(QStringLiteral("SpeakDate"), HeardLimit, &why);
    if (call == SessionInstance::Call::Failed || call == SessionInstance::Call::NoAnswer) {
        printError(why);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // What goes wrong where no box can be shown is found in the journal too.
    JournalLog::install("polyhora");
    // Before the toolkit takes the startup id out of the environment.
    const QVariantMap platformData = SessionInstance::launcherPlatformData();
    preferX11();
    CommandLine commandLine;
    commandLine.parse(argumentsOf(argc, argv));
    if (commandLine.status() != CommandLine::Status::Run)
        return printAndEnd(argc, argv);
    if ((commandLine.speak() || commandLine.speakDate()) && !commandLine.show())
        return speakAndEnd(argc, argv, commandLine);

    const bool plainCopiesSetHere = plainWindowCopies();
    QApplication app(argc, argv);
    if (plainCopiesSetHere)
        qunsetenv("QT_XCB_NO_MITSHM");
    // The style chosen for the desktop or by -style, with the dialog buttons'
    // pictures read without the image-format plugins.
    QApplication::setStyle(
        new ButtonIconStyle(QStyleFactory::create(QApplication::style()->name())));
    nameApplication();
    UiLanguage language;
    showDesktopLanguage(language);
    // Only the main window's own close ends the program: a message box
    // closed while the window is hidden in the tray is not the last window.
    QApplication::setQuitOnLastWindowClosed(false);

    // One copy per session; without a session bus every copy runs, and the
    // settings file's lock keeps it whole.
    SessionInstance instance;
    if (instance.claim() == SessionInstance::Claim::AlreadyRunning)
        return handOver(commandLine, platformData);

    // The desktop entry, the AppStream id and the bus name are one id.
    QApplication::setDesktopFileName(QString::fromLatin1(SessionInstance::ServiceName));
    WindowFonts::installSubstitutes();
    // Every window of the program is laid out for this face and size.
    QApplication::setFont(WindowFonts::dialogFont());

    SystemClock clock;
    RegistryFile registry(RegistryFile::defaultPath());
    // Installed, the program sits beside its modules; in the build tree they
    // are in ../lib/polyhora.
    DlModuleLoader modules(moduleDirs());
    // The alarm's wave file is opened off the user-interface thread, so a
    // file that never opens stops neither the clock nor the program's end.
    UiCallBridge soundCalls(std::make_unique<EventFdWake>());
    ThreadedSound sound(soundCalls, [](const ThreadedSound::PostToUi& toUi) {
        return std::make_unique<CanberraSound>([toUi] { toUi(&QApplication::beep); });
    });
    QtMessageBoxes messages(QString::fromLatin1(TMainForm::ApplicationTitle));
    DesktopHelpViewer help(programDirs({QStringLiteral("../share/doc/polyhora/manual"),
                                        QStringLiteral("../../share/doc/polyhora/manual")}),
                           language.code());
    QtFileChooser files;
    ExecModalRunner modal;
    // The session starts this program in this folder, which holds the
    // language catalogue.
    XdgAutostart autostart(XdgAutostart::defaultPath(), QCoreApplication::applicationFilePath(),
                           QDir::currentPath());
    DesktopNotifications notifications;

    Services services;
    services.clock = &clock;
    services.registry = &registry;
    services.modules = &modules;
    services.sound = &sound;
    services.messages = &messages;
    services.help = &help;
    services.files = &files;
    services.modal = &modal;
    services.autostart = &autostart;
    services.notifications = &notifications;
    services.windowSystem = WindowSystem::ofPlatform(QGuiApplication::platformName());
    services.makeUiWake = [] { return std::make_unique<EventFdWake>(); };
    services.makeTickSource = [] { return std::make_unique<TimerFdTickSource>(); };
    services.makeShellIcon = [](QWidget* window) -> std::unique_ptr<ShellIcon> {
        return std::make_unique<QtShellIcon>(window);
    };
    services.makeFontChooser = [](QWidget* dialog) -> std::unique_ptr<FontChooser> {
        return std::make_unique<QtFontChooser>(dialog, &TextDisplay::shownFace);
    };

    TMainForm::Options options;
    options.webAddress = QStringLiteral(POLYHORA_WEBSITE);
    options.desktopLanguages = QLocale::system().uiLanguages();
    TMainForm mainForm(services, options);
    // The icons follow the first paint (TMainForm::showIcons), the dialogs
    // their first use (TMainForm::createDialogs).
    mainForm.show();
    // The desktop entry's actions, by the names it gives them.
    instance.setAction(QStringLiteral("show"),
                       [&mainForm](const QString& activationToken, QString*) {
                           mainForm.restoreFromCommand(activationToken);
                           return true;
                       });
    instance.setAction(QStringLiteral("speak"), [&mainForm](const QString&, QString*) {
        return mainForm.speakFromCommand() != 0;
    });
    instance.setAction(QStringLiteral("speak-date"),
                       [&mainForm, &messages](const QString&, QString* whyNot) {
                           if (mainForm.speakDateFromCommand(whyNot) != 0)
                               return true;
                           // A launcher shows nothing of the refusal it is
                           // sent, so the user is told here, as for "speak".
                           messages.errorNoWait(*whyNot);
                           return false;
                       });
    // Speak's and SpeakDate's callers are told when their phrase has been
    // heard.
    instance.onSpeak = [&mainForm] { return mainForm.speakFromCommand(); };
    instance.onSpeakDate = [&mainForm](QString* whyNot) {
        return mainForm.speakDateFromCommand(whyNot);
    };
    QObject::connect(&mainForm, &TMainForm::phraseEnded, &instance, &SessionInstance::phraseEnded);
    if (commandLine.speak())
        QTimer::singleShot(0, &mainForm, [&mainForm] { mainForm.speakFromCommand(); });
    if (commandLine.speakDate())
        QTimer::singleShot(0, &mainForm, [&mainForm] {
            QString whyNot;
            if (mainForm.speakDateFromCommand(&whyNot) == 0)
                printError(whyNot);
        });

    // A session that ends, or a polite kill, still keeps the user's settings.
    // A failure goes to the log, never into a box nor thrown: the session
    // manager waits for the answer Qt sends once this returns, and a kill
    // expects the program to end.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainForm,
                     [&mainForm](QSessionManager&) { mainForm.storeAtSessionEnd(); });
    TerminationSignals termination([&mainForm] {
        mainForm.closeUnattended();
        QCoreApplication::quit();
    });
    const int status = app.exec();
    // The session's end comes here without the close: a phrase still being
    // spoken gets the close's moment. A module that is still inside Speak
    // then must not be unloaded, nor torn down by the end of the program
    // under its running call: the process ends at once, its settings stored.
    if (!mainForm.endSpeech()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
