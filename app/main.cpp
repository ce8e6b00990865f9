#include "DlModuleLoader.h"
#include "QtMessageBoxes.h"
#include "Services.h"
#include "SystemClock.h"
#include "TInfoForm.h"
#include "TMainForm.h"
#include "TerminationSignals.h"
#include "WindowFonts.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Horavox"));
    QApplication::setApplicationName(QStringLiteral("polyhora"));
    QApplication::setDesktopFileName(QStringLiteral("polyhora"));
    WindowFonts::installSubstitutes();

    SystemClock clock;
    QtMessageBoxes messages;
    DlModuleLoader modules(
        {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lib/polyhora"))});

    Services services;
    services.clock = &clock;
    services.messages = &messages;
    services.modules = &modules;

    TMainForm::Options options;
    options.webAddress = QStringLiteral(POLYHORA_WEBSITE);
    TMainForm mainForm(services, options);
    mainForm.show();
    TInfoForm infoForm(options.webAddress, &mainForm);
    mainForm.setInfoForm(&infoForm);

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
