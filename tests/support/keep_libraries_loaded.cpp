// The graphics driver is unloaded before the leak checker runs, and what its globals still held
// would then count as lost. Sanitized tests that draw therefore unload nothing.
extern "C" __attribute__((visibility("default"))) int dlclose(void* /*library*/) {
    return 0;
}
