// The program's pictures are all PNG: reading them must load no image-format
// plugin (and with it no JPEG or SVG library) into the process. A process of
// its own, so that nothing read before counts.
#include "display/ButtonIconStyle.h"
#include "display/DisplayBitmaps.h"
#include "display/DisplayIcons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

namespace {
// The image-format plugins mapped into this process.
QStringList imagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at >= 0 && !found.contains(QString::fromLatin1(line.mid(at))))
            found << QString::fromLatin1(line.mid(at));
    }
    return found;
}
class ButtonsWithPictures final : public QProxyStyle
{
public:
    ButtonsWithPictures() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};
} // namespace

class TestPictureLibraries final : public QObject
{
    Q_OBJECT
private slots:
    void programPicturesLoadNoImagePlugin()
    {
        for (const QIcon& icon : {DisplayIcons::appIcon(), DisplayIcons::trayIcon()})
            for (int size : DisplayIcons::IconSizes)
                QVERIFY(!icon.pixmap(size, size).isNull());
        for (const char* name : {"AlarmButton", "SetupButton", "HelpButton", "AnnounceButton"}) {
            const QIcon icon = DisplayIcons::buttonIcon(QString::fromLatin1(name));
            QVERIFY(!icon.pixmap(16, 16, QIcon::Normal).isNull());
            QVERIFY(!icon.pixmap(16, 16, QIcon::Disabled).isNull());
        }
        DisplayBitmaps bitmaps;
        bitmaps.load();
        for (int entry = 0; entry < DisplayBitmaps::Count; ++entry) {
            QVERIFY(!bitmaps.image(entry).isNull());
            QVERIFY(!bitmaps.image2x(entry).isNull());
        }
        QCOMPARE(imagePlugins(), QStringList());
    }

    // A dialog's standard buttons show their pictures without them: the
    // style would read the same pictures with their format left to guess.
    void dialogButtonsLoadNoImagePlugin()
    {
        // With pictures on the buttons, as desktops that show them have it.
        QApplication::setStyle(new ButtonIconStyle(new ButtonsWithPictures));
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                 QDialogButtonBox::Help);
        buttons.show();
        QVERIFY(QTest::qWaitForWindowExposed(&buttons));
        QVERIFY(!buttons.grab().isNull());
        for (QAbstractButton* button : buttons.buttons())
            QVERIFY(!button->icon().isNull());
        QCOMPARE(imagePlugins(), QStringList());
    }

    // The check sees what it looks for: a picture read with its format left
    // to guess brings the plugins in.
    void guessedFormatLoadsThePlugins()
    {
        QVERIFY(!QImage(QStringLiteral(":/icons/MAINICON-16.png")).isNull());
        if (imagePlugins().isEmpty())
            QSKIP("no image-format plugin is installed here");
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestPictureLibraries t;
    return QTest::qExec(&t, argc, argv);
}

#include "TestPictureLibraries.moc"
