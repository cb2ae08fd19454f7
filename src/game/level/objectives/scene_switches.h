#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "game/common/show.h"

namespace bw {

// Small components by which a mission changes its scene.

/// Swaps two paths when an animation calls for it.
class CheckingEventFunction final : public Component {
public:
    Ref<Object> Path1, Path2;

    void WTF() {
        Path1->SetActive(false);
        Path2->SetActive(true);
    }
};

/// Guidance that goes away some seconds after it is first shown.
class DeactiveMapUnderstanding final : public Component {
public:
    int Time = 0;

    void DeactiveObj() { Destroy(object()); }

private:
    void OnStart() override { Schedule(&DeactiveMapUnderstanding::DeactiveObj, static_cast<float>(Time)); }
};

/// When it is first shown, some objects go and others appear.
class DestroyObjs final : public Component {
public:
    std::vector<Ref<Object>> Objs;
    std::vector<Ref<Object>> EnableObjs;

private:
    void OnStart() override {
        for (const Ref<Object>& doomed : Objs) Destroy(doomed);
        Show(EnableObjs, true);
    }
};

/// Switches models on or off in the frame after a flag is set.
class ActivateDeactivateRenderers final : public Component {
public:
    std::vector<Ref<Drawable>> meshRens;
    bool activate = false;
    bool deActivate = false;

private:
    void OnFrame() override {
        if (std::exchange(activate, false)) Switch(true);
        if (std::exchange(deActivate, false)) Switch(false);
    }
    void Switch(bool enabled) {
        for (const Ref<Drawable>& model : meshRens) model->SetEnabled(enabled);
    }
};

/// Draws a building only while this object's own model is in view.
class EnableAndDisableModelsAccordingToTheCameraVisibility final : public Component {
public:
    Ref<Object> Building;
    bool Visible = false;

private:
    void OnEnterView() override { Visible = true; }
    void OnLeaveView() override { Visible = false; }
    void OnFrame() override { Building->Get<Drawable>()->SetEnabled(Visible); }
};

}  // namespace bw
