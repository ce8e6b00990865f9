// A library with one export, for the loader's tests.
extern "C" __attribute__((visibility("default"))) int DummyAnswer()
{
    return 42;
}
