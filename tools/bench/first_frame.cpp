// Loaded into the game ahead of its libraries, this ends it as soon as its first frame is shown, so that
// the time from starting the process to its exit is the time to its first frame.
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(void* window) {  // NOLINT(readability-identifier-naming): the library's own
    using Swap = void (*)(void*);
    reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    _exit(0);
}
