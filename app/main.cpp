#include "CanberraSound.h"
#include "DesktopHelpViewer.h"
#include "DisplayIcons.h"
#include "DlModuleLoader.h"
#include "QtFileChooser.h"
#include "QtMessageBoxes.h"
#include "QtShellIcon.h"
#include "RegistryFile.h"
#include "Services.h"
#include "SystemClock.h"
#include "TMainForm.h"
#include "TerminationSignals.h"
#include "WindowFonts.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>

namespace {

// Minimize-to-tray needs a windowing system that reports minimizing:
// under Wayland, run on XWayland unless the user chose a platform.
void preferX11()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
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

} // namespace

int main(int argc, char** argv)
{
    preferX11();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("polyhora"));
    QApplication::setDesktopFileName(QStringLiteral("polyhora"));
    QApplication::setWindowIcon(DisplayIcons::appIcon());
    WindowFonts::installSubstitutes();
    // Every window of the program is laid out for this face and size.
    QApplication::setFont(WindowFonts::dialogFont());

    SystemClock clock;
    RegistryFile registry(RegistryFile::defaultPath());
    // Installed, the program sits beside its modules; in the build tree they
    // are in ../lib/polyhora.
    DlModuleLoader modules(programDirs({QStringLiteral("."), QStringLiteral("../lib/polyhora")}));
    CanberraSound sound;
    QtMessageBoxes messages(QString::fromLatin1(TMainForm::ApplicationTitle));
    DesktopHelpViewer help(programDirs({QStringLiteral("../share/doc/polyhora/manual"),
                                        QStringLiteral("../../share/doc/polyhora/manual")}));
    QtFileChooser files;

    Services services;
    services.clock = &clock;
    services.registry = &registry;
    services.modules = &modules;
    services.sound = &sound;
    services.messages = &messages;
    services.help = &help;
    services.files = &files;
    services.makeShellIcon = [](QWidget* window) -> std::unique_ptr<ShellIcon> {
        return std::make_unique<QtShellIcon>(window);
    };

    TMainForm::Options options;
    options.webAddress = QStringLiteral(POLYHORA_WEBSITE);
    TMainForm mainForm(services, options);
    // The dialogs follow the first paint (TMainForm::createDialogs).
    mainForm.show();

    // A session that ends, or a polite kill, still keeps the user's settings.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainForm,
                     [&mainForm](QSessionManager&) { mainForm.storeSettings(); });
    TerminationSignals termination([&mainForm] {
        if (!mainForm.isClosed())
            mainForm.close();
        QCoreApplication::quit();
    });
    return app.exec();
}
