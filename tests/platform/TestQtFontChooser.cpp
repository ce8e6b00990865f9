#include "platform/linux/QtFontChooser.h"

#include "display/TextDisplay.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <QtTest>

class TestQtFontChooser final : public QObject
{
    Q_OBJECT
private slots:
    void presetsAndReturns();
    void okWithoutChangeKeepsStoredFont_data();
    void okWithoutChangeKeepsStoredFont();
};

void TestQtFontChooser::presetsAndReturns()
{
    QWidget parent;
    QtFontChooser chooser(&parent, &TextDisplay::shownFace);
    const auto shownDialog = [&parent] {
        return parent.findChild<QFontDialog*>(QStringLiteral("FontDialog"));
    };

    int presetSize = 0;
    bool effectsShown = true;
    QTimer::singleShot(0, [&] {
        QFontDialog* dialog = shownDialog();
        QVERIFY(dialog && dialog->isVisible());
        presetSize = dialog->currentFont().pointSize();
        effectsShown = false;
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            effectsShown = effectsShown || box->isVisibleTo(dialog);
        dialog->accept();
    });
    const std::optional<FontChoice> chosen = chooser.choose(QStringLiteral("DejaVu Sans"), 17);
    QVERIFY(chosen);
    QCOMPARE(presetSize, 17);
    QVERIFY(!effectsShown);
    QCOMPARE(chosen->pointSize, 17);
    QVERIFY(!chosen->face.isEmpty());

    QTimer::singleShot(0, [&] {
        QFontDialog* dialog = shownDialog();
        QVERIFY(dialog);
        dialog->reject();
    });
    QVERIFY(!chooser.choose(QStringLiteral("DejaVu Sans"), 30));
}

void TestQtFontChooser::okWithoutChangeKeepsStoredFont_data()
{
    QTest::addColumn<QString>("face");
    QTest::newRow("not installed, a stand-in shows it") << QStringLiteral("MS Sans Serif");
    QTest::newRow("installed") << QStringLiteral("DejaVu Sans");
}

void TestQtFontChooser::okWithoutChangeKeepsStoredFont()
{
    QFETCH(QString, face);
    QWidget parent;
    QtFontChooser chooser(&parent, &TextDisplay::shownFace);
    QString presetFamily;
    bool presetBold = true, presetItalic = true;
    int sampleHeight = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = parent.findChild<QFontDialog*>(QStringLiteral("FontDialog"));
        QVERIFY(dialog);
        const QFont current = dialog->currentFont();
        presetFamily = current.family();
        presetBold = current.bold();
        presetItalic = current.italic();
        dialog->adjustSize();
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
            if (edit->text() == QStringLiteral("AaBbYyZz"))
                sampleHeight = edit->height();
        }
        dialog->accept();
    });
    const std::optional<FontChoice> chosen = chooser.choose(face, 24);
    // The face the display shows, in its regular style, is the one preset.
    QCOMPARE(presetFamily, TextDisplay::shownFace(face, 24));
    QVERIFY(!presetBold);
    QVERIFY(!presetItalic);
    QVERIFY2(sampleHeight >= 30, qPrintable(QString::number(sampleHeight)));
    QVERIFY(chosen);
    QCOMPARE(*chosen, (FontChoice{face, 24}));
}

QTEST_MAIN(TestQtFontChooser)
#include "TestQtFontChooser.moc"
