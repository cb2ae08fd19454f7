/*
 * Sets up what a level shares: an object with the named sounds, three sources for slow motion, and
 * the table of which physics layers meet. BuildSoundEffects makes only the sounds, while
 * BuildLevelServices first sets the layer rules and then adds the rest to the same object. The
 * layer rules go to Physics itself and belong to no object.
 */
#include "content/level/level_services.h"

#include "content/sound/sound_bank.h"
#include "engine/physics/physics.h"
#include "game/common/layers.h"
#include "game/level/services/getting_all_the_audioclips.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/bullet_time/slow_motion_sound_effect.h"

namespace bw {
namespace {

using Helper = SoundEffectsHelper;

// Pairs each field of the helper with its sound, so BuildSoundEffects can fill them in one loop. A
// new field needs a row here to get its clip. Some names differ between the two sides, so match
// rows by the pair and not by spelling.
constexpr std::pair<SoundPtr Helper::*, Sfx> kNamedSounds[] = {
    {&Helper::Alright, Sfx::Alright},
    {&Helper::AsYouWish, Sfx::AsYouWish},
    {&Helper::YesSir, Sfx::YesSir},
    {&Helper::Affirmative, Sfx::Affirmative},
    {&Helper::Attack, Sfx::Attack},
    {&Helper::EnemySpotted, Sfx::EnemySpotted},
    {&Helper::ArrowRelease, Sfx::ArrowRelease},
    {&Helper::Dead, Sfx::Dead},
    {&Helper::Victory, Sfx::Victory},
    {&Helper::GameOver, Sfx::GameOver},
    {&Helper::No, Sfx::No},
    {&Helper::ClickSound, Sfx::Click},
    {&Helper::ActionSound, Sfx::Action},
    {&Helper::EnemySound_What, Sfx::What},
    {&Helper::ButtonClick, Sfx::ButtonClick},
    {&Helper::RPGBlast, Sfx::RocketBlast},
    {&Helper::CarIn, Sfx::CarIn},
    {&Helper::CarOut, Sfx::CarOut},
    {&Helper::HeadShoot, Sfx::HeadShot},
    {&Helper::Excelent, Sfx::Excellent},
    {&Helper::Nice, Sfx::Nice},
    {&Helper::PlayerDieSound, Sfx::PlayerDie},
    {&Helper::HealthPickupSound, Sfx::HealthPickup},
    {&Helper::AmmoPickupSound, Sfx::AmmoPickup},
    {&Helper::GoGoSound, Sfx::GoGo},
    {&Helper::DogBarkSound, Sfx::DogBark},
    {&Helper::EnemyDogBiteSound, Sfx::DogBite},
    {&Helper::Destroy1, Sfx::DestroyMachine},
    {&Helper::Destroy2, Sfx::DestroyCrates},
    {&Helper::StrangledSound, Sfx::Strangled},
    {&Helper::Die1, Sfx::Die1},
    {&Helper::Die2, Sfx::Die2},
    {&Helper::Die3, Sfx::Die3},
    {&Helper::EnemyFire, Sfx::EnemyFire},
    {&Helper::OpenFire, Sfx::OpenFire},
    {&Helper::GetDown, Sfx::GetDown},
    {&Helper::GoThere, Sfx::GoThere},
    {&Helper::CircleParameter, Sfx::CirclePerimeter},
    {&Helper::PunchingSound, Sfx::Punch},
    {&Helper::KickSound, Sfx::Kick},
    {&Helper::LastKickSound, Sfx::LastKick},
    {&Helper::cc_de_ya, Sfx::Challenge},
    {&Helper::no_c_nos, Sfx::Warning},
    {&Helper::GermanCommuncationSound, Sfx::Chatter},
};

void AddSlowMotionSounds(Object& owner) {
    // Puts each source on a child of its own and returns that child, because the effect's fields
    // take objects and not sources.
    const auto add = [&](const char* name, Sfx sfx) -> Object& {
        auto& source = owner.AddChild(name).Add<SoundSource>();
        source.clip = Sounds::Get(sfx);
        // Only the hum loops, as it has to fill the time between the sounds of entering and
        // leaving.
        source.loops = sfx == Sfx::SlowMotionHum;
        return source.object();
    };
    auto& sounds = owner.Add<SlowMotionSoundEffect>();
    sounds.In = add("In", Sfx::SlowMotionIn);
    sounds.Between = add("Between", Sfx::SlowMotionHum);
    sounds.Out = add("Out", Sfx::SlowMotionOut);
}

/// Shells pass through every trigger but their targets', and through the solid hulls of tanks, so that
/// they strike the tanks' triggers. An enemy's shell passes its own side.
void SetShellRules() {
    // TankBody is left out, so the shell goes on through the hull to the TankPart triggers.
    constexpr LayerMask kShellMeets = LayerMask::Of(
        {Layer::Default, Layer::Scenery, Layer::TankPart, Layer::ObjectiveModel, Layer::EnemySoldier});
    // EnemySoldier and TankPart are left out, which is what lets the shell pass its own side.
    constexpr LayerMask kEnemyShellMeets =
        LayerMask::Of({Layer::Default, Layer::Scenery, Layer::PlayerSide, Layer::TankBody});
    // Writes a yes or no for every layer, so whatever is not in a mask is switched off. Neither
    // mask holds Shell or EnemyShell, so shells also pass through each other.
    for (int layer = 0; layer < kLayerCount; ++layer) {
        Physics::SetLayersMeet(Layer::Shell, layer, kShellMeets.Has(layer));
        Physics::SetLayersMeet(Layer::EnemyShell, layer, kEnemyShellMeets.Has(layer));
    }
    // A rocket strikes a tank's trigger; its solid hull would set the rocket off beside it.
    Physics::SetLayersMeet(Layer::Rocket, Layer::TankBody, false);
}

/// Casings meet only the ground, and sensors have no business with each other, rockets or scenery.
void SetLayerRules() {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // Everything else is refused, including other casings, sensors and shells. The shell masks
        // hold no Casing either, so the later call to SetShellRules does not undo this.
        Physics::SetLayersMeet(Layer::Casing, layer, layer == Layer::Scenery || layer == Layer::Default);
    }
    Physics::SetLayersMeet(Layer::Sensor, Layer::Rocket, false);
    Physics::SetLayersMeet(Layer::Sensor, Layer::Sensor, false);
    Physics::SetLayersMeet(Layer::Sensor, Layer::Scenery, false);
    SetShellRules();
}

}  // namespace

SoundEffectsHelper& BuildSoundEffects() {
    Object& owner = Object::Make("Sounds");
    auto& helper = owner.Add<SoundEffectsHelper>();
    helper.audioSource = owner.Add<SoundSource>();
    // The field is a pointer to a member, so `helper.*field` writes to the helper's own sound of
    // that row.
    for (const auto& [field, sfx] : kNamedSounds) helper.*field = Sounds::Get(sfx);
    return helper;
}

SoundEffectsHelper& BuildLevelServices() {
    SetLayerRules();
    SoundEffectsHelper& helper = BuildSoundEffects();
    // Shares the object with the helper, as do the slow-motion effect and its three children.
    helper.object().Add<GettingAllTheAudioclips>();
    AddSlowMotionSounds(helper.object());
    return helper;
}

}  // namespace bw
