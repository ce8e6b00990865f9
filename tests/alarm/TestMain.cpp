#include "TestAlarmAlert.h"
#include "TestAlarmForm.h"
#include "TestCanberraSound.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestAlarmAlert t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        TestAlarmForm t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        TestCanberraSound t;
        failed += QTest::qExec(&t, argc, argv);
    }
    return failed;
}
