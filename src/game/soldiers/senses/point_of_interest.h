#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class CharacterStats;

/// A trigger zone that can put the soldiers inside it on the alert for its position.
class PointOfInterest final : public Component {
public:
    bool createPointOfInterest = false;  ///< Acts in the next frame, and clears itself.
    std::vector<Ref<CharacterStats>> affectedChars;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Marks something that a soldier might want to look at.
class POI_Base : public Component {
public:
    enum class POIType { deadbody, unconsious, other };

    POIType poiType = POIType::deadbody;
};

/// Off until the soldier at or above it dies.
class POI_Deadbody final : public POI_Base {
public:
    Ref<CharacterStats> owner;

private:
    void OnStart() override;
};

/// Off while the soldier at or above it is conscious.
class POI_Unconsious final : public POI_Base {
public:
    Ref<CharacterStats> owner;

    POI_Unconsious() { poiType = POIType::unconsious; }

private:
    void OnStart() override;
};

}  // namespace bw
