#include "RunTests.h"
#include "TestCatalogue.h"
#include "TestModuleHost.h"
#include "TestSpeakWorker.h"
#include "TestUiCallBridge.h"

#include <QCoreApplication>
#include <QTest>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runTests<TestCatalogue, TestModuleHost, TestUiCallBridge, TestSpeakWorker>(argc, argv);
}
