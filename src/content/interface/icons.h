#pragma once

#include "content/interface/theme.h"
#include "engine/ui/sprite.h"

namespace bw {

enum class Icon {
    // clang-format off
    // Weapons and what is done with them.
    Fire, Reload, Ammunition, Pistol, TwinPistols, NextWeapon, PreviousWeapon, Scope, ZoomIn, ZoomOut,
    Knife, Melee, Bomb, Grenade,
    // Moves.
    DiveForward, DiveBack, DiveLeft, DiveRight, GetUp, Run, Walk, Crouch, Vault, Cover, PickUp, SlowMotion,
    // What the player meets, counts and follows.
    Dog, Health, Enemy, HeadShot, Hostage, Tank, Nest, Camera, Fuel, Egg, Objective, Timer,
    Crosshair, TargetLock, PainArc, Arrow, Dot, Diamond, Hand,
    // Menus.
    Pause, Play, Skip, Back, Next, Retry, Home, Levels, Shop, Settings, Language, Quit,
    Sound, Muted, Music, Tick, Cross, Lock, Star, Coin,
    // clang-format on
    Count
};

// Asking twice gives the same sprite, so sprites can be compared. None is painted before it is shown.

/// White, to be tinted.
SpritePtr IconSprite(Icon icon);
/// White with a dark edge, to be tinted: for maps, and wherever the picture lies behind it.
SpritePtr MarkerSprite(Icon icon);
/// A whole round button: the icon on a translucent disc with a rim.
SpritePtr ButtonFace(Icon icon, Color disc = Theme::kNight);

}  // namespace bw
