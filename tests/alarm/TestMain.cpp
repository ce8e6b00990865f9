#include "RunTests.h"
#include "TestAlarmAlert.h"
#include "TestAlarmForm.h"
#include "TestCanberraSound.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runTests<TestAlarmAlert, TestAlarmForm, TestCanberraSound>(argc, argv);
}
