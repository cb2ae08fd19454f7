// The first-person rig on its test range: the range, and each weapon at rest, aimed, reloading and carried at
// a run.

#include "content/rig/rig_weapons.h"
#include "content/rig/soldier_range.h"
#include "content/rig/test_range.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "gallery/catalogue.h"
#include "gallery/studio.h"
#include "game/common/preference_keys.h"
#include "game/fpskit/damage/character_damage.h"
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "pilot/hands.h"

namespace bw::gallery {
namespace {

/// The shop's choices that put each slot in the player's hands, and whether it is the pistol among them.
struct Choice {
    int primary, pistol;
    bool pistolSlot;
};

constexpr Choice kChoices[kRigSlotCount] = {
    {1, 1, false}, {1, 1, true},   {1, 2, true},   {1, 3, true},   {1, 1, false}, {2, 1, false},
    {4, 1, false}, {3, 1, false},  {6, 1, false},  {7, 1, false},  {8, 1, false}, {5, 1, false},
    {9, 1, false}, {10, 1, false}, {11, 1, false}, {12, 1, false},
};

/// Plays the range by touch and takes pictures through the rig's own camera.
class RangeVisit {
public:
    RangeVisit(Studio& studio, const Choice& choice, std::string_view scene = kTestRangeScene)
        : studio_(studio) {
        studio.PreferSize({640, 360});
        Preferences::WriteInt(Pref::WeaponSelectedIndex, choice.primary);
        Preferences::WriteInt(Pref::SWeaponSelectedIndex, choice.pistol);
        Scenes::Load(scene);
        Play(3);
        if (choice.pistolSlot) Tap("Select Next Weapon").Play(1.5f);
    }

    RangeVisit& Play(float seconds) {
        for (int frames = Round(seconds / Studio::kFrameTime); frames > 0; --frames) {
            hands_.Act();
            studio_.PlayFrames(1);
        }
        return *this;
    }
    RangeVisit& Tap(std::string_view control) {
        hands_.Tap(control);
        return Play(0.1f);
    }
    RangeVisit& Hold(std::string_view control, float seconds) {
        hands_.Hold(control);
        Play(seconds);
        hands_.Release();
        return Play(0.1f);
    }
    RangeVisit& Run(float seconds) {
        hands_.Steer({0, 1});
        Play(seconds);
        hands_.Steer({});
        return *this;
    }
    RangeVisit& Shoot() {
        pictures_.push_back(studio_.Shoot());
        return *this;
    }
    Bitmap Finish() const { return Sheet(pictures_, static_cast<int>(pictures_.size())); }

private:
    Studio& studio_;
    Hands hands_;
    std::vector<Bitmap> pictures_;
};

Bitmap Weapon(Studio& studio, int slot) {
    RangeVisit visit(studio, kChoices[slot]);
    if (slot == 0)
        return visit.Tap("Grenade").Play(0.6f).Shoot().Play(0.6f).Shoot().Play(0.3f).Shoot().Finish();
    visit.Shoot().Tap("Zoom").Play(1).Shoot().Tap("Zoom").Play(0.8f);
    visit.Hold("Fire", 0.3f).Play(1).Tap("Reload").Play(0.5f).Shoot();
    return visit.Play(4).Run(1.2f).Shoot().Finish();
}

/// The readouts, and the list of keys that F1 opens.
Bitmap Help(Studio& studio) {
    RangeVisit visit(studio, kChoices[4]);
    visit.Shoot();
    Input::Post(KeyEvent{Key::F1, true});
    visit.Play(0.1f);
    Input::Post(KeyEvent{Key::F1, false});
    return visit.Play(0.1f).Shoot().Finish();
}

/// From above the start, once the fade has cleared, without the rig's HUD.
Bitmap Overview(Studio& studio) {
    RangeVisit visit(studio, kChoices[4]);
    for (const char* canvas : {"RigHud", "RigControls", "RigHelp"}) FindNamed(canvas)->SetActive(false);
    studio.Look(Range::kStart + Vec3{10, 12, -10}, Range::kTargets + Vec3{-6, 0, -14}, 55);
    studio.camera().SetEnabled(true);
    return visit.Shoot().Finish();
}

/// The soldier range in one game type, the player safe, with the rig's HUD hidden.
RangeVisit VisitSoldiers(Studio& studio, int gameType) {
    Preferences::WriteInt(Pref::GameType, gameType);
    RangeVisit visit(studio, kChoices[4], kSoldierRangeScene);
    FPSPlayer::Instance->invulnerable = true;
    for (const char* canvas : {"RigHud", "RigControls", "RigHelp"}) FindNamed(canvas)->SetActive(false);
    return visit;
}

/// The first soldier of `faction` found, for the camera to look at.
Ref<AIR> SoldierOf(int faction, bool alive) {
    for (const Ref<AIR>& soldier : FindAll<AIR>()) {
        if (soldier->factionNum == faction && (soldier->Get<CharacterDamage>()->hitPoints > 0) == alive)
            return soldier;
    }
    return nullptr;
}

/// Looks at the first soldier of `faction` that is alive, or fallen, from `offset` beside him.
void LookAtSoldier(Studio& studio, RangeVisit& visit, int faction, bool alive, Vec3 offset) {
    if (const Ref<AIR> soldier = SoldierOf(faction, alive)) {
        const Vec3 at = soldier->object().position() + kUp * (alive ? 1.2f : 0.3f);
        studio.Look(at + offset, at, 45);
        studio.camera().SetEnabled(true);
        visit.Shoot();
    }
}

/// The two hostile squads of the faction war firing across the lane, each seen from its front.
Bitmap FactionWar(Studio& studio) {
    RangeVisit visit = VisitSoldiers(studio, 1);
    visit.Play(4);
    LookAtSoldier(studio, visit, 2, true, {3.5f, 0.6f, -3});
    LookAtSoldier(studio, visit, 3, true, {-3.5f, 0.6f, -3});
    return visit.Finish();
}

/// The fallen of both squads, once the faction war has gone on for a while.
Bitmap Fallen(Studio& studio) {
    RangeVisit visit = VisitSoldiers(studio, 1);
    visit.Play(20);
    LookAtSoldier(studio, visit, 2, false, {-2.5f, 2, -2.5f});
    LookAtSoldier(studio, visit, 3, false, {2.5f, 2, -2.5f});
    return visit.Finish();
}

/// The friends beside the player's start in story mode, and the foe who patrols the far end.
Bitmap Friends(Studio& studio) {
    RangeVisit visit = VisitSoldiers(studio, 0);
    visit.Play(1);
    const Vec3 at = SoldierRange::kFriends + kUp * 1.2f;
    studio.Look(at + Vec3{5, 0.6f, 4}, at, 50);
    studio.camera().SetEnabled(true);
    visit.Shoot().Play(2);
    LookAtSoldier(studio, visit, 2, true, {-4, 0.4f, -2});  // The patrol at the far end, walking.
    return visit.Finish();
}

/// A wave of hunters coming for the player, with the wave texts.
Bitmap Waves(Studio& studio) {
    Preferences::WriteInt(Pref::GameType, 2);
    RangeVisit visit(studio, kChoices[4], kSoldierRangeScene);
    FPSPlayer::Instance->invulnerable = true;
    visit.Shoot().Play(13).Shoot().Play(12).Shoot();
    for (const char* canvas : {"RigHud", "RigControls", "RigHelp"}) FindNamed(canvas)->SetActive(false);
    LookAtSoldier(studio, visit, 2, true, {2.5f, 0.4f, -3.5f});
    return visit.Finish();
}

/// The rig's pause menu over the stopped soldier range.
Bitmap Menu(Studio& studio) {
    Preferences::WriteInt(Pref::GameType, 0);
    RangeVisit visit(studio, kChoices[4], kSoldierRangeScene);
    Input::Post(KeyEvent{Key::F2, true});
    visit.Play(0.1f);
    Input::Post(KeyEvent{Key::F2, false});
    return visit.Play(0.3f).Shoot().Finish();
}

const Topic kRig([](Catalogue& catalogue) {
    catalogue.Add("rig/range", Overview);
    catalogue.Add("rig/help", Help);
    catalogue.Add("rig/faction-war", FactionWar);
    catalogue.Add("rig/fallen", Fallen);
    catalogue.Add("rig/friends", Friends);
    catalogue.Add("rig/waves", Waves);
    catalogue.Add("rig/menu", Menu);
    for (int slot = 0; slot < kRigSlotCount; ++slot) {
        catalogue.Add("rig/weapon-" + std::to_string(slot),
                      [slot](Studio& studio) { return Weapon(studio, slot); });
    }
});

}  // namespace
}  // namespace bw::gallery
