#include "tests/doubles/RunTests.h"
#include "tests/speech/TestCatalogue.h"
#include "tests/speech/TestModuleHost.h"
#include "tests/speech/TestSpeakWorker.h"

#include <QCoreApplication>
#include <QTest>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runTests<TestCatalogue, TestModuleHost, TestSpeakWorker>(argc, argv);
}
