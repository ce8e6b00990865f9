#include "TestQtShellIcon.h"
#include "TestTrayIcon.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestTrayIcon t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        TestQtShellIcon t;
        failed += QTest::qExec(&t, argc, argv);
    }
    return failed;
}
