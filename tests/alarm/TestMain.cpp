#include "tests/alarm/TestAlarmAlert.h"
#include "tests/alarm/TestAlarmForm.h"
#include "tests/doubles/RunTests.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runTests<TestAlarmAlert, TestAlarmForm>(argc, argv);
}
