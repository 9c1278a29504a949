// OpenCascade's data exchange keeps tables it allocates once (editors, driver
// tables, static entities) until the process ends without freeing them. The
// leak checker of sanitizer builds is told to leave allocations made inside
// the library's toolkits alone; leaks of this program's own are still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libTK\n"; }
