// Linked into the desktop host under the address sanitizer only. SDL unloads the GL driver before the leak
// check, and what the driver's globals hold would then count as lost. Nothing of ours is ever unloaded.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}
