/*
 * Opens an SDL window with an OpenGL ES 3.0 context and feeds its events to Input. The constructor
 * keeps a fixed order of hints, SDL_Init, context attributes, window and context, since the later
 * steps read what the earlier ones set. PumpEvents first applies what the program asks of the
 * mouse, cursor and screen saver, then posts a change of size and the translated events. Native
 * owns the SDL objects and takes them down.
 */
#include "engine/window/window.h"

#include <cstdlib>
#include <utility>

#include <SDL.h>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/window/detail/event_translator.h"

namespace bw {
namespace {

constexpr IVec2 kSmallestWindow{320, 200};

/// Left to itself, SDL falls back to drivers that show nothing.
const char* VideoDrivers(const WindowSettings& settings) {
    if (settings.offscreen) return "offscreen";
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return chosen;
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // SDL tries the names in order, so Wayland is used when X11 fails and a Wayland display is
    // named.
    return wayland && *wayland ? "x11,wayland" : "x11";
}

}  // namespace

// Its destructor also runs when Window's constructor throws, as native_ is complete by then, so it
// checks what exists. The context goes before its window, and SDL_Quit comes last.
struct Window::Native {
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    EventTranslator translator;
    IVec2 postedSize;
};

Window::Window(const WindowSettings& settings) : native_(std::make_unique<Native>()) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VideoDrivers(settings), SDL_HINT_OVERRIDE);
    // Without these two hints SDL could report a touch as a mouse click as well, or a click as a
    // touch, and one press would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, settings.offscreen ? "1" : "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(Concat("There is no display to open a window on (", SDL_GetError(), ")."));
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // A window that must be asked about opens small and hidden, since its context holds a picture of
    // the window's size at once.
    const bool asks = settings.drawable && !settings.fullscreen;
    const IVec2 first = asks ? kSmallestWindow : settings.size;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (asks) flags |= SDL_WINDOW_HIDDEN;
    native_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       first.x, first.y, flags);
    if (native_->window) native_->context = SDL_GL_CreateContext(native_->window);
    // A failed window leaves the context null too, so one test covers both.
    if (!native_->context) {
        throw std::runtime_error(Concat("This display does not offer OpenGL ES 3.0 (", SDL_GetError(), ")."));
    }
    if (asks) {
        // The new context is current here, so `drawable` can question the driver.
        if (!settings.drawable(settings.size))
            throw std::runtime_error("The graphics driver cannot draw a picture of this size.");
        SDL_SetWindowSize(native_->window, settings.size.x, settings.size.y);
        // The window was centred at its small size and would be off centre after growing.
        SDL_SetWindowPosition(native_->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        SDL_ShowWindow(native_->window);
    }
    if (!settings.offscreen) SDL_SetWindowMinimumSize(native_->window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

// Defined here because deleting native_ needs the full Native.
Window::~Window() = default;

IVec2 Window::pixelSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(native_->window, &size.x, &size.y);
    return size;
}

bool Window::PumpEvents() {
    if (Input::MouseCaptured() != (SDL_GetRelativeMouseMode() == SDL_TRUE)) {
        SDL_SetRelativeMouseMode(Input::MouseCaptured() ? SDL_TRUE : SDL_FALSE);
    }
    SDL_ShowCursor(Input::CursorVisible() ? SDL_ENABLE : SDL_DISABLE);
    Display::KeptAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    // Gathers pending events first, so that the size read next is up to date; the translator must
    // know that size before it converts the positions in those events.
    SDL_PumpEvents();
    const IVec2 pixels = pixelSize();
    if (std::exchange(native_->postedSize, pixels) != pixels) Input::Post(ResizeEvent{pixels});
    IVec2 points;
    SDL_GetWindowSize(native_->window, &points.x, &points.y);
    native_->translator.SetWindowSize(pixels, points);

    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Closing does not cut the loop short: events behind it are still posted.
        if (event.type == SDL_QUIT) open = false;
        if (const std::optional<InputEvent> input = native_->translator.Translate(event)) Input::Post(*input);
    }
    return open;
}

void Window::Present() {
    SDL_GL_SwapWindow(native_->window);
}

}  // namespace bw
