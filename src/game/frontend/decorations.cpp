/*
 * Small effects for the menu's scenery, each driven by its own fields.
 */
#include "game/frontend/decorations.h"

#include "engine/animation/clip_player.h"
#include "engine/render/drawable.h"
#include "engine/scene/clock.h"

namespace bw {

void GUI_DogAnimation::OnFrame() {
    if (Scene1 || Scene2) Get<ClipPlayer>()->Play(Scene2 ? "lopp Pissing" : "Idled");
}

void ChangingMeshBackLight_Color::OnStart() {
    // Red wins if both are set; with neither, the material keeps its colour.
    if (Red || Yellow) Get<Drawable>()->material.color = Color::Hex(Red ? 0xff0000 : 0xffff00);
}

void SideScrolling::OnFrame() {
    // At a bgSpeed of 0.5 the texture has moved by its full size after two seconds.
    bgRend->material.uvOffset += Vec2{bgSpeed * Clock::FrameTime()};
}

}  // namespace bw
