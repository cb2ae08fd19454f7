/*
 * Synthesises every sound the first time any accessor is called and keeps them all until the
 * program ends. The constructor walks the topics, guns, paces and surfaces and sends each recipe
 * through Make, which records the result in `all`. The other members hold pointers to those same
 * sounds, and the accessors just look them up.
 */
#include "content/sound/sound_bank.h"

#include <array>
#include <map>

#include "content/sound/recipes.h"
#include "engine/core/strings.h"

namespace bw::Sounds {
namespace {

using namespace synth;
using Takes = std::vector<SoundPtr>;

struct Bank {
    std::vector<Listed> all;
    std::map<Sfx, SoundPtr> singles;
    std::array<SoundPtr, kGunCount> shots, reloads;
    std::map<Pace, Takes> footsteps;
    std::map<Surface, Takes> impacts;
    Takes casings;

    Bank() {
        for (const auto topic : {WeaponSounds, BlastSounds, BodySounds, VoiceSounds, MachineSounds,
                                 InterfaceSounds, MusicSounds, AmbientSounds}) {
            for (const SfxRecipe& entry : topic()) singles[entry.sfx] = Make(entry.recipe);
        }
        for (int gun = 0; gun < kGunCount; ++gun) {
            shots[gun] = Make(ShotRecipe(Gun{gun}));
            reloads[gun] = Make(ReloadRecipe(Gun{gun}));
        }
        for (const Pace pace : {Pace::Walk, Pace::Run}) footsteps[pace] = MakeTakes(FootstepRecipe(pace), 5);
        // Relies on Flesh being the last surface. One added after it would get no takes, and
        // Impacts would throw for it.
        for (int surface = 0; surface <= static_cast<int>(Surface::Flesh); ++surface) {
            impacts[Surface{surface}] = MakeTakes(ImpactRecipe(Surface{surface}), 3);
        }
        casings = MakeTakes(CasingRecipe(), 3);
    }

    /// A recipe that several guns share is made once.
    SoundPtr Make(const Recipe& recipe) {
        // The name alone decides. Two different recipes under one name would yield the first one's
        // sound, and the second's function and loop setting would be ignored.
        for (const Listed& known : all) {
            if (known.sound->name() == recipe.name) return known.sound;
        }
        all.push_back({Synthesise(recipe), recipe.plays == Plays::Looped});
        return all.back().sound;
    }

    /// Takes differ because the name seeds the recipe's chance.
    Takes MakeTakes(const Recipe& recipe, int count) {
        Takes takes;
        for (int take = 1; take <= count; ++take) {
            Recipe numbered = recipe;
            // WalkStep becomes WalkStep1 to WalkStep5. Without the number, Make would return the
            // same sound for every take.
            numbered.name = Concat(recipe.name, take);
            takes.push_back(Make(numbered));
        }
        return takes;
    }
};

const Bank& TheBank() {
    // Being a local static, the bank is built once even if several threads ask at the same time.
    static const Bank bank;
    return bank;
}

}  // namespace

SoundPtr Get(Sfx sfx) {
    // Throws std::out_of_range for an Sfx that no topic has listed.
    return TheBank().singles.at(sfx);
}

SoundPtr Shot(Gun gun) {
    return TheBank().shots.at(static_cast<size_t>(gun));
}

SoundPtr Reload(Gun gun) {
    return TheBank().reloads.at(static_cast<size_t>(gun));
}

const Takes& Footsteps(Pace pace) {
    return TheBank().footsteps.at(pace);
}

const Takes& Impacts(Surface surface) {
    return TheBank().impacts.at(surface);
}

const Takes& Casings() {
    return TheBank().casings;
}

const std::vector<Listed>& All() {
    return TheBank().all;
}

}  // namespace bw::Sounds
