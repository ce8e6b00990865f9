#include "platform/linux/QtMessageBoxes.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {
QList<QMessageBox*> shownBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            boxes << box;
    return boxes;
}
} // namespace

class TestQtMessageBoxes : public QObject
{
    Q_OBJECT
private slots:
    void aMessageNotWaitedForIsUpOnceAtATime();
    void boxAsAssistiveToolsSeeIt_data();
    void boxAsAssistiveToolsSeeIt();
};

void TestQtMessageBoxes::aMessageNotWaitedForIsUpOnceAtATime()
{
    QtMessageBoxes boxes(QStringLiteral("Horavox"));
    // Two announcements without a module: one box.
    boxes.errorNoWait(QStringLiteral("No language loaded"));
    boxes.errorNoWait(QStringLiteral("No language loaded"));
    QCOMPARE(shownBoxes().size(), 1);
    QMessageBox* box = shownBoxes().first();
    QCOMPARE(box->windowTitle(), QStringLiteral("Error"));
    QCOMPARE(box->text(), QStringLiteral("No language loaded"));
    QVERIFY(box->windowModality() == Qt::NonModal);

    // Another message is a box of its own.
    boxes.errorNoWait(QStringLiteral("Something else"));
    QCOMPARE(shownBoxes().size(), 2);

    // Once it is closed, the next announcement shows it again.
    box->close();
    QTRY_COMPARE(shownBoxes().size(), 1);
    boxes.errorNoWait(QStringLiteral("No language loaded"));
    QCOMPARE(shownBoxes().size(), 2);
    for (QMessageBox* b : shownBoxes())
        b->close();
}

void TestQtMessageBoxes::boxAsAssistiveToolsSeeIt_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("error") << 0;
    QTest::newRow("error not waited for") << 1;
    QTest::newRow("application error") << 2;
}

void TestQtMessageBoxes::boxAsAssistiveToolsSeeIt()
{
    // A screen reader reads a box's names and descriptions: the text must be
    // in them once, and only OK may say it has the focus.
    QFETCH(int, kind);
    const QString text = QStringLiteral("Only numeric values allowed!");
    QtMessageBoxes boxes(QStringLiteral("Horavox"));
    int told = -1;
    QStringList focused;
    const auto look = [&] {
        QMessageBox* box = shownBoxes().value(0);
        QVERIFY(box);
        QApplication::setActiveWindow(box);
        told = 0;
        QList<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(box)};
        while (!todo.isEmpty()) {
            QAccessibleInterface* node = todo.takeFirst();
            for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description})
                told += int(node->text(t).count(text));
            if (node->state().focused)
                focused << node->text(QAccessible::Name);
            for (int i = 0; i < node->childCount(); ++i)
                todo << node->child(i);
        }
        box->close();
    };
    if (kind == 1) {
        boxes.errorNoWait(text);
        look();
    } else {
        QTimer::singleShot(0, look);
        if (kind == 0)
            boxes.error(text);
        else
            boxes.applicationError(text);
    }
    QCOMPARE(told, 1);
    QCOMPARE(focused, QStringList{"OK"});
}

QTEST_MAIN(TestQtMessageBoxes)
#include "TestQtMessageBoxes.moc"
