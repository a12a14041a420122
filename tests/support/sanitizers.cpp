// Sanitizer settings, compiled in so that a test program behaves the same however it is started.

extern "C" {

// The sanitizer guesses the extent of the GL driver's thread-local blocks. When it guesses wrong,
// the leak check crashes at exit, so it is kept away from them.
const char* __asan_default_options() {
    return "handle_abort=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Mesa does not free its caches at exit.
const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\n";
}
}
