// What the system's font and GL libraries keep until the process ends is no leak of ours.
#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

/// An unloaded GL driver would take the last pointers to its caches with it.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
