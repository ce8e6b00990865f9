#include "app/TInfoForm.h"
#include "tests/doubles/FakeServices.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestInfoForm final : public QObject
{
    Q_OBJECT
private slots:
    void tabReachesTheAddressAndEnterOpensIt_data();
    void tabReachesTheAddressAndEnterOpensIt();
    void theAddressIsOneLinkForAssistiveTools();
};

void TestInfoForm::tabReachesTheAddressAndEnterOpensIt_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << QStringLiteral("http://www.horavox.example/");
    // Markup in the address is shown, and opened, as written.
    QTest::newRow("markup characters") << QStringLiteral("http://horavox.example/?a=1&b=<2>");
}

void TestInfoForm::tabReachesTheAddressAndEnterOpensIt()
{
    QFETCH(QString, address);
    FakeHelpViewer help;
    TInfoForm form(address, help);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* ok = form.findChild<QPushButton*>("OKButton");
    auto* link = form.findChild<QLabel*>("WebLabel");
    QCOMPARE(QApplication::focusWidget(), ok);

    QTest::keyClick(&form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);
    QVERIFY(help.addresses.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(help.addresses, QStringList{address});
    // Enter on the link opens it and leaves the dialog up; on OK it closes.
    QVERIFY(form.isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!form.isVisible());
    QCOMPARE(help.addresses, QStringList{address});
}

void TestInfoForm::theAddressIsOneLinkForAssistiveTools()
{
    const QString address = QStringLiteral("http://www.horavox.example/");
    FakeHelpViewer help;
    TInfoForm form(address, help);
    form.show();
    QAccessible::setActive(true);
    QAccessibleInterface* link =
        QAccessible::queryAccessibleInterface(form.findChild<QLabel*>("WebLabel"));
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), address);
    // Nothing more to read than the address: no description, no text of
    // its own beside the name.
    QVERIFY(link->text(QAccessible::Description).isEmpty());
    QVERIFY(!link->textInterface());
    QVERIFY(link->state().focusable);
    QAccessibleActionInterface* action = link->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(help.addresses, QStringList{address});

    // Read as the dialog opens, the texts around the link say the address in
    // its place: "... website at <address> At the website ...".
    const auto name = [&form](const char* label) {
        return QAccessible::queryAccessibleInterface(form.findChild<QLabel*>(label))
            ->text(QAccessible::Name);
    };
    QVERIFY2(name("StaticText2").endsWith(QStringLiteral(" at ") + address),
             qPrintable(name("StaticText2")));
    QVERIFY(name("StaticText3").startsWith(QStringLiteral("At the website")));
}

QTEST_MAIN(TestInfoForm)
#include "TestInfoForm.moc"
