/*
 * Reads the options, opens the window, sound and renderer, sets up the world, then loops until
 * quitting is asked for or the window stops pumping events. Each pass waits for its frame, takes
 * in events and steps the world before painting the interface and drawing, so the picture shows
 * the state just stepped.
 */
#include <csignal>
#include <iostream>
#include <random>

#include "app/frame_pacer.h"
#include "app/options.h"
#include "content/game_scenes.h"
#include "engine/audio/sound_output.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace bw {
namespace {

/// While the window is in the background, time stands still and there is little to draw.
constexpr int kUnfocusedFrameRate = 10;

void Play(const Options& options) {
    WindowSettings settings = options.window;
    settings.drawable = &Renderer::CanDraw;
    // Locals go in reverse order when Play returns or throws: the world first, then the renderer
    // and the sound, and the window last.
    Window window(settings);
    SoundOutput sound;
    Renderer renderer;
    World world(std::random_device{}());
    Preferences::Open(options.profileFolder);
    Display::SetSize(window.pixelSize());
    AddGameScenes();
    Scenes::Load(0);

    DrawList interface;
    FramePacer pacer;
    while (!Device::QuitRequested()) {
        const float seconds =
            pacer.WaitForFrame(Input::HasFocus() ? Clock::TargetFrameRate() : kUnfocusedFrameRate);
        if (!window.PumpEvents()) return;
        world.Step(seconds);
        sound.Update();
        interface.Clear();
        Ui::Paint(interface);
        renderer.Draw(interface);
        window.Present();
    }
}

}  // namespace
}  // namespace bw

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // A limit on file sizes is a full disk, not the end.
    try {
        const bw::Options options = bw::ReadOptions(argc, argv);
        // Help and version arrive here with 0 and a mistake with 2, before any window has been
        // opened.
        if (options.exitCode) return *options.exitCode;
        bw::Play(options);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
