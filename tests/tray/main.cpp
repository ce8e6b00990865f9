#include "tests/doubles/RunTests.h"
#include "tests/tray/TestTrayIcon.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runTests<TestTrayIcon>(argc, argv);
}
