/*
 * Switches on the prepared camera moves in order as the briefing advances. OnStart plays entry 0
 * and sets `counter` to 1, so NextPosition goes on with entry 1; on the tutorial level `counter`
 * stays 0.
 */
#include "game/level/story/camera_positioning_according_to_dialogue.h"

#include "engine/addons/camera_paths/camera_path.h"
#include "game/common/selected_level.h"
#include "game/level/story/dialogue_handling.h"

namespace bw {
namespace {

using Positioning = CameraPositioningAccordingToDialogue;

/// The opening position is asserted again at this many seconds past the number of each of its later points.
constexpr float kRepeatOffset = 1.3f;

}  // namespace

void Positioning::OnStart() {
    if (SelectedLevel() == kTutorialLevel) return;
    CameraObj->SetActive(true);
    for (int point = 0; point < DialoguePositions.at(0)->childCount(); ++point) {
        // Three points give calls at 0, 2.3 and 3.3 seconds.
        Schedule(&Positioning::FirstPosition, point == 0 ? 0 : static_cast<float>(point) + kRepeatOffset);
    }
    ++counter;
}

void Positioning::FirstPosition() {
    if (!CameraObj) return;
    DialoguePositions.at(0)->SetActive(true);
    ++num;
}

void Positioning::NextPosition() {
    if (!CameraObj || counter >= std::ssize(DialoguePositions)) return;
    DialoguePositions[counter++]->SetActive(true);
    // A repeat still pending would otherwise switch the opening position on again after the new
    // one.
    Cancel(&Positioning::FirstPosition);
}

void Positioning::StopOBj() {
    DialogueHandling::Instance->SetCameraCollision(false);
    DialoguePositions.at(0)->Get<CameraPath>()->StopRoutines();
}

}  // namespace bw
