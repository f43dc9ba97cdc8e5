// A module that loads but offers no entry point: the host must refuse it.
extern "C" int NumoFixtureNotAnEntry() { return 1; }
