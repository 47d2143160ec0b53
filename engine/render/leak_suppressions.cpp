// The leak checker of sanitizer builds: what the system libraries behind a window keep for the
// life of the process is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
