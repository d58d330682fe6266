// The system's GL driver and D-Bus keep blocks past exit that the leak checker cannot place (the
// driver is unloaded by then), so this program runs without it; the engine's own leaks are
// checked by every other test program. Read by the sanitizer runtime of the asan build only.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
