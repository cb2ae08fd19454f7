/*
 * Steps a freed hostage through the shared following routine, by himself each frame or, when
 * PlayerSoldier holds him, on request.
 */
#include "game/soldiers/companions/hostage_follow.h"

#include "engine/animation/clip_player.h"
#include "engine/navigation/path_agent.h"

namespace bw {

void HostageFollow::OnCreate() {
    anim = object().GetInTree<ClipPlayer>();
    TakeAgent();
}

void HostageFollow::OnFrame() {
    if (PlayerSoldier) return;
    agent->SetEnabled(true);
    if (DieWithPlayer()) return;
    HeadForTarget();
    Follow(pathComplete());
}

void HostageFollow::FollowPlayer() {
    // FadeTo does nothing while anim is null, so this step changes no clip; the pointer is put
    // back at the end.
    const Ref<ClipPlayer> clips = std::exchange(anim, nullptr);
    agent->SetEnabled(true);
    HeadForTarget();
    Follow(pathComplete());
    anim = clips;
}

}  // namespace bw
