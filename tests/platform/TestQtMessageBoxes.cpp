#include "platform/linux/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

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

QTEST_MAIN(TestQtMessageBoxes)
#include "TestQtMessageBoxes.moc"
