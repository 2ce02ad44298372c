// Linked into every test that shows widgets: the leak checker skips the
// allocations that the desktop's font configuration library keeps for the
// life of the process; they are not this program's.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
