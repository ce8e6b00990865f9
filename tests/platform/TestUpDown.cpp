#include "platform/UpDown.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <optional>

namespace {

// "$" and hexadecimal digits, as one of the dialogs reads its fields.
std::optional<int> dollarHex(const QString& text)
{
    bool ok = false;
    const int n = text.startsWith('$') ? text.mid(1).toInt(&ok, 16) : text.toInt(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

struct Field
{
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    UpDown* arrows = new UpDown(&window);
    Field(int minimum, int maximum, int increment)
    {
        arrows->setRange(minimum, maximum);
        arrows->setIncrement(increment);
        arrows->setBuddy(edit);
    }
};

} // namespace

class TestUpDown : public QObject
{
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void spinButtonForAssistiveTools();
    void followsTheEdit();
};

void TestUpDown::steps_data()
{
    // u and d click the arrows, U and D press the keys in the edit, + and -
    // Page Up and Page Down.
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("increment");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("shown");
    // The value assistive tools read after each press.
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("hour up, up, down") << 0 << 23 << 1 << false << "7"
                                       << "UUD"
                                       << "8" << QList<int>{8, 9, 8};
    QTest::newRow("stops at the maximum, no wrap") << 0 << 23 << 1 << false << "23"
                                                   << "uU"
                                                   << "23" << QList<int>{23, 23};
    QTest::newRow("stops at the minimum, no wrap") << 0 << 59 << 1 << false << "0"
                                                   << "d"
                                                   << "0" << QList<int>{0};
    QTest::newRow("goes on from what was typed") << 100 << 1000 << 100 << false << "150"
                                                 << "u"
                                                 << "250" << QList<int>{250};
    QTest::newRow("above the range comes back to the maximum")
        << 100 << 1000 << 100 << false << "2500"
        << "D"
        << "1000" << QList<int>{1000};
    QTest::newRow("below the range comes up to the minimum") << 1 << 60 << 1 << false << "0"
                                                             << "u"
                                                             << "1" << QList<int>{1};
    QTest::newRow("no number: from the last position") << 0 << 23 << 1 << false << "x"
                                                       << "u"
                                                       << "1" << QList<int>{1};
    QTest::newRow("the dialog's own reading") << 0 << 59 << 1 << true << "$1F"
                                              << "u"
                                              << "32" << QList<int>{32};
    QTest::newRow("page keys: ten steps") << 1 << 60 << 1 << false << "60"
                                          << "--+"
                                          << "50" << QList<int>{50, 40, 50};
    QTest::newRow("page keys stop at the limits") << 100 << 1000 << 100 << false << "300"
                                                  << "+-"
                                                  << "100" << QList<int>{1000, 100};
    QTest::newRow("plain reading takes no hex") << 0 << 59 << 1 << false << "$1F"
                                                << "u"
                                                << "1" << QList<int>{1};
}

void TestUpDown::steps()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, increment);
    QFETCH(bool, hex);
    QFETCH(QString, start);
    QFETCH(QString, presses);
    QFETCH(QString, shown);
    QFETCH(QList<int>, values);
    Field f(minimum, maximum, increment);
    if (hex)
        f.arrows->setReader(dollarHex);
    f.edit->setText(start);
    int clicks = 0;
    connect(f.arrows, &UpDown::clicked, f.arrows, [&] { ++clicks; });
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(f.edit)->valueInterface();
    QList<int> seen;
    for (QChar press : presses) {
        if (press == 'u' || press == 'd')
            QTest::mouseClick(press == 'u' ? f.arrows->upButton() : f.arrows->downButton(),
                              Qt::LeftButton);
        else
            QTest::keyClick(f.edit, press == 'U'   ? Qt::Key_Up
                                    : press == 'D' ? Qt::Key_Down
                                    : press == '+' ? Qt::Key_PageUp
                                                   : Qt::Key_PageDown);
        seen << value->currentValue().toInt();
    }
    QCOMPARE(f.edit->text(), shown);
    QCOMPARE(seen, values);
    QCOMPARE(clicks, int(presses.size()));
}

void TestUpDown::spinButtonForAssistiveTools()
{
    Field f(100, 1000, 100);
    f.edit->setAccessibleName(QStringLiteral("Update frequency"));
    f.arrows->setPosition(300);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f.edit);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::SpinBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Update frequency"));
    QAccessibleValueInterface* value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 300);
    QCOMPARE(value->minimumValue().toInt(), 100);
    QCOMPARE(value->maximumValue().toInt(), 1000);
    QCOMPARE(value->minimumStepSize().toInt(), 100);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("300"));

    // A typed number is the value; a tool may set one within the range.
    f.edit->setText(QStringLiteral("700"));
    QCOMPARE(value->currentValue().toInt(), 700);
    value->setCurrentValue(5000);
    QCOMPARE(f.edit->text(), QStringLiteral("1000"));

    // The description names the range, after what the number is, and
    // follows a new range.
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("100 to 1000"));
    f.arrows->setSubject(QStringLiteral("In milliseconds"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("In milliseconds, 100 to 1000"));
    f.arrows->setSubject(QString());
    f.arrows->setRange(0, 12);
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("0 to 12"));

    // The number is selected when the field is entered by Tab, as in a spin
    // box; like a stock one, it tells tools of no selection, which a screen
    // reader would speak as "selected" and "unselected" around the number.
    f.edit->selectAll();
    QVERIFY(f.edit->hasSelectedText());
    QCOMPARE(text->selectionCount(), 0);

    // A plain edit stays an edit.
    QLineEdit plain(&f.window);
    QAccessibleInterface* other = QAccessible::queryAccessibleInterface(&plain);
    QVERIFY(other && other->role() == QAccessible::EditableText && !other->valueInterface());
}

void TestUpDown::followsTheEdit()
{
    Field f(0, 23, 1);
    f.edit->setText(QStringLiteral("5"));
    f.edit->setEnabled(false);
    QVERIFY(!f.arrows->isEnabled());
    QCOMPARE(f.arrows->focusPolicy(), Qt::NoFocus);
    QCOMPARE(f.arrows->upButton()->focusPolicy(), Qt::NoFocus);
    f.edit->setEnabled(true);
    QVERIFY(f.arrows->isEnabled());
    f.arrows->setArrowNames(QStringLiteral("Hour"));
    QCOMPARE(f.arrows->upButton()->accessibleName(), QStringLiteral("Hour up"));
    QCOMPARE(f.arrows->downButton()->accessibleName(), QStringLiteral("Hour down"));
}

QTEST_MAIN(TestUpDown)
#include "TestUpDown.moc"
