// A first run selects the language the desktop speaks; a stored choice stays.
#include "app/TMainForm.h"
#include "tests/doubles/Controls.h"
#include "tests/doubles/FakeServices.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Used both for storing a selection beforehand and for reading the result back, so the two must
// name the same key. Each doubled backslash is one backslash in the path.
const QString Key = QStringLiteral("\\Software\\Quellmark\\Horavox");
}

class TestFirstRunLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void selectsTheDesktopsLanguage_data();
    void selectsTheDesktopsLanguage();

private:
    QTemporaryDir m_dir;
};

// Runs once, before the data rows. The catalogue is written out of order on purpose: a row passes
// only if the selection is worked out on the sorted list. Each entry is a name padded to 20
// characters, then the module's file name.
void TestFirstRunLanguage::initTestCase()
{
    // Sorted, the list is Czech, English, German, Portuguese, Swedish.
    QFile cat(m_dir.filePath(QStringLiteral("LANG.DAT")));
    QVERIFY(cat.open(QIODevice::WriteOnly));
    cat.write("Swedish             Swedi.DLL\r\nGerman              Germa.DLL\r\n"
              "Czech               Czech.DLL\r\nPortuguese          Portu.DLL\r\n"
              "English             Engli.DLL\r\n");
    cat.close();
    for (const char* m : {"Swedi.DLL", "Germa.DLL", "Czech.DLL", "Portu.DLL", "Engli.DLL"}) {
        QFile module(m_dir.filePath(QString::fromLatin1(m)));
        QVERIFY(module.open(QIODevice::WriteOnly));
    }
}

void TestFirstRunLanguage::selectsTheDesktopsLanguage_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("storedSelLang");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("module");
    QTest::newRow("de") << QStringList{"de"} << QString() << "German"
                        << "Germa.DLL";
    QTest::newRow("fr, no French module: English")
        << QStringList{"fr-FR", "fr"} << QString() << "English"
        << "Engli.DLL";
    QTest::newRow("pt_BR") << QStringList{"pt-BR", "pt"} << QString() << "Portuguese"
                           << "Portu.DLL";
    QTest::newRow("sv") << QStringList{"sv"} << QString() << "Swedish"
                        << "Swedi.DLL";
    QTest::newRow("xx") << QStringList{"xx", "C"} << QString() << "English"
                        << "Engli.DLL";
    // Position 0 of the sorted list is Czech, so the desktop's German must lose against it.
    QTest::newRow("stored Czech kept on a German desktop") << QStringList{"de"} << "0"
                                                           << "Czech"
                                                           << "Czech.DLL";
    // The five entries have positions 0 to 4. Position 9 selects nothing, the shown text is empty,
    // and the module name is left as the bare suffix.
    QTest::newRow("stored empty selection kept") << QStringList{"de"} << "9" << QString() << ".DLL";
}

void TestFirstRunLanguage::selectsTheDesktopsLanguage()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, storedSelLang);
    QFETCH(QString, shown);
    QFETCH(QString, module);

    FakeServices fake;
    // A null string means that nothing is stored, which makes the row a first run.
    if (!storedSelLang.isNull())
        fake.registry.putString(Key, QStringLiteral("SelLang"), storedSelLang);
    for (const char* m : {"Swedi.DLL", "Germa.DLL", "Czech.DLL", "Portu.DLL", "Engli.DLL"})
        fake.modules.add(QString::fromLatin1(m), nullptr);
    TMainForm::Options options;
    options.desktopLanguages = desktop;
    const QString before = QDir::currentPath();
    // The window looks for LANG.DAT in the working folder while it is constructed. The old folder
    // is put back before the first QCOMPARE, since a failing one returns at once.
    QDir::setCurrent(m_dir.path());
    TMainForm form(fake.services(), options);
    QDir::setCurrent(before);

    QCOMPARE(Controls::named<QComboBox>(form, "LangCombo")->currentText(), shown);
    QCOMPARE(fake.modules.loads.value(0), module);
    // What is stored at the end is the selection made.
    form.storeSettings();
    // After a first run the stored value is the list position, for example 2 for German.
    const QString expected =
        storedSelLang.isNull()
            ? QString::number(Controls::named<QComboBox>(form, "LangCombo")->currentIndex())
            : storedSelLang;
    QCOMPARE(fake.registry.text(Key, QStringLiteral("SelLang")), expected);
}

QTEST_MAIN(TestFirstRunLanguage)
#include "TestFirstRunLanguage.moc"
