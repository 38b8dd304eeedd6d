// Linked into every program under the address sanitizer. This sanitizer guesses the bounds of a loaded
// library's thread-local storage, now and then wrongly, and its leak check then crashes.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
