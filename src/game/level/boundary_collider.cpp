/*
 * Shows a warning text when the player meets a boundary, by trigger or by solid contact, and
 * schedules its removal.
 */
#include "game/level/boundary_collider.h"

#include "engine/physics/contact.h"
#include "game/common/show.h"
#include "game/common/tags.h"

namespace bw {
namespace {

constexpr float kWarningSeconds = 1.5f;

}  // namespace

void BoundaryCollider::OnTriggerEnter(Collider& other) {
    Touch(other.object());
}

void BoundaryCollider::OnContactBegin(const Contact& contact) {
    Touch(contact.other.object());
}

// Both tags must match, so the component does nothing on an object not tagged as the player.
void BoundaryCollider::Touch(const Object& other) {
    if (object().tag() != Tag::Player || other.tag() != Tag::BoundaryCollider) return;
    Show(textObj, true);
    Schedule(&BoundaryCollider::DisableText, kWarningSeconds);
}

void BoundaryCollider::DisableText() {
    Show(textObj, false);
}

}  // namespace bw
