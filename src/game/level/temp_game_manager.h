#pragma once

#include <array>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/scene/object.h"
#include "game/level/level_table.h"

namespace bw {

class EnemiesManager;

/// Turns an environment's scene into the selected level when it is created, and hides the HUD around the
/// slow bullet. Whatever the scene does not give it is skipped.
class TempGameManager final : public Component {
public:
    static inline Ref<TempGameManager> Instance;
    /// False from the level's set-up until its briefing ends.
    static inline bool CutsceneOver = false;

    Ref<Object> Control;           ///< The player's root.
    Ref<Object> cameraObj;         ///< The play camera's rig.
    Ref<Object> MainCameraObj;     ///< Carries the main camera.
    Ref<Object> CamObj;            ///< The camera that the slow bullet switches off.
    Ref<Object> Env1, Env2, Env3;  ///< The roots of the suburbs, the port and the industrial area.
    /// The hidden roots of Level_1 to Level_31.
    std::array<Ref<Object>, kLevelCount> Levels;
    std::array<Vec3, kLevelCount> Player_Positions_AcordToLevel{};
    std::array<Atmosphere, 4> Skybox_According_To_Level;
    std::vector<Ref<Object>> CanvasesObjs;  ///< The HUD.
    Ref<EnemiesManager> enemiesManager;     ///< Otherwise the scene's.

    Ref<Object>& RootOf(Environment environment);
    /// Switches the selected level's root on.
    void ActivateLevel();

    /// Freezes the soldiers and hides the HUD.
    void DisableCanvases();
    /// Undoes DisableCanvases, and hides the head-shot banner's picture.
    void EnableCanvases();
    // The same, but the soldiers stay as they are.
    void DisableCanvases_ForSlowMooDogAttack() { ShowHud(false); }
    void EnableCanvases_ForSlowMooDogAttack();

    /// Makes static the models of every object, from `obj` down, that has a mesh collider.
    void TurnToStatic(Object& obj);
    void TurnToStatic() {}

private:
    void OnCreate() override;

    void PlacePlayer(int level);
    void ShowHud(bool shown);
};

}  // namespace bw
