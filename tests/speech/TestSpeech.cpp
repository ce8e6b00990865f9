#include "TestCatalogue.h"
#include "TestModuleHost.h"
#include "TestSpeakWorker.h"
#include "TestUiCallBridge.h"

#include <QCoreApplication>
#include <QTest>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    {
        TestCatalogue t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        TestModuleHost t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        TestUiCallBridge t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        TestSpeakWorker t;
        failed += QTest::qExec(&t, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
