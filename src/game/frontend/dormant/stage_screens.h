#pragma once

#include <vector>

#include "engine/scene/object.h"

// The components of a menu that offers variants of a stage. The chapters' scenes have none of them.
namespace bw {

class ShowThePanels final : public Component {
public:
    static inline bool showPanels = false;

private:
    void OnStart() override;
};

class BackButtonAccordingToScene final : public Component {
public:
    static inline bool EnableSelectLevel = false;

private:
    void OnCreate() override { EnableSelectLevel = false; }
};

/// Shows its object only while a level is to be selected; an object named "Canvas" it only hides then.
class DisableEnableAccordingToBackButton final : public Component {
    void OnCreate() override;
};

/// Clears the chosen variant.
class ActiveAndDisableCanvas final : public Component {
    void OnStart() override;
};

/// One variant's button.
class StagesEnables1 final : public Component {
public:
    Ref<Object> Enable, Disable;
    std::vector<Ref<Object>> StagesObjects;

    void LoadLevel();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Keeps the StagesEnables1 of two objects enabled.
class EnableStagesScript final : public Component {
public:
    Ref<Object> EnableScript, EnableScript2;

private:
    void OnFrame() override;
};

}  // namespace bw
