// The sanitizers' own settings, for every program of the checking build. Each program links every layer, so these
// need no one to call them.

#ifdef __SANITIZE_ADDRESS__

/// The leak checker follows the blocks that the C library hands out for the thread-local variables of a library
/// opened at run time (the graphics driver's). For a block that starts 16 bytes into a page it takes the 16 bytes
/// before it for a header of an old C library, with the block's start and size. Ours takes the block from malloc, so
/// it reads the allocator's own record instead, as a wild range that crashes the leak checker as the process ends:
/// now and then, by where the allocator put the block. Not following them loses nothing: each block is on the heap,
/// held by the thread's list of such blocks, and scanned as any other.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// With a real window SDL talks to the desktop's message bus, whose library leaves a buffer behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

#endif
