// fontconfig keeps its configuration cache until the process ends, which
// LeakSanitizer reports once Qt has loaded fonts; the cache is not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
