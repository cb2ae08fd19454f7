#pragma once

#include "content/frontend/frontend_scenes.h"
#include "game/common/preference_keys.h"
#include "support/menu_test.h"
#include "support/scratch_folder.h"

namespace bw {

/// The first two scenes as they are, with a profile on disk and empty environments.
class FrontendTest : public MenuTest {
protected:
    FrontendTest() { Boot(); }

    void Boot() {
        Preferences::Open(profile.path());
        Device::SetUserLanguage(Language::English);
        Scenes::Add({"Loading", BuildLoadingScene});
        Scenes::Add({"MainMenu", BuildMainMenuScene});
        for (const char* name : {"SuburbsEnv", "PortEnvironment", "IndustrialEnv"})
            Scenes::Add({name, [] {}});
        Scenes::Load(0);
    }
    /// A new run of the program, on the same profile.
    void Reboot() {
        Restart();
        Boot();
    }

    static void Complete(int levels) {
        for (int level = 1; level <= levels; ++level) Preferences::WriteInt(Pref::LevelCompleted(level), 1);
    }

    ScratchFolder profile;
};

}  // namespace bw
