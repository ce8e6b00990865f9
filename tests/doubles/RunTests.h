#pragma once

#include <QTest>

template <class Test> int runTest(int argc, char** argv)
{
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// Runs several test classes in one executable, each with its own object;
// fails when any of them fails.
template <class... Tests> int runTests(int argc, char** argv)
{
    int failed = 0;
    ((failed += runTest<Tests>(argc, argv)), ...); // in order, one after another
    return failed == 0 ? 0 : 1;
}
