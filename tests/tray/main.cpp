#include "RunTests.h"
#include "TestQtShellIcon.h"
#include "TestTrayIcon.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runTests<TestTrayIcon, TestQtShellIcon>(argc, argv);
}
