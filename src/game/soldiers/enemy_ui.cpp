/*
 * Spawns an interface object on the canvas for its soldier, then in each frame that it is shown
 * writes his state into the first label and moves it to where he appears on the screen.
 */
#include "game/soldiers/enemy_ui.h"

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {

void EnemyUI::OnStart() {
    enAI = Get<EnemyAI>();
    enUI = Spawn(enUITemplate);
    enUI->AttachTo(*FindTagged("Canvas"));
    if (!enUI->Get<Placement>()) enUI->Add<Placement>();
    // The labels are told apart only by their order in the tree, and at() throws if there are
    // fewer than four.
    const std::vector<Ref<Label>> labels = enUI->GetAllInTree<Label>();
    textUI = labels.at(0);
    morale = labels.at(1);
    suppresion = labels.at(2);
    stamina = labels.at(3);
}

void EnemyUI::OnFrame() {
    enUI->SetActive(show);
    if (!show) return;
    textUI->SetText(std::string(NameOf(enAI->aiStates)));
    if (const Ref<Camera> camera = Camera::Main()) {
        const Vec2 point{camera->ToViewport(object().position())};
        enUI->Get<Placement>()->anchors = {point, point};
    }
}

}  // namespace bw
