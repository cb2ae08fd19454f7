/*
 * Gathers weighted clip values in one slot per channel and lays each layer's result over that of
 * the layers below. Add fills the sums, CloseLayer folds them into the slot's value, and Write
 * hands the values to objects or parameters and sets the slots back to rest for the next frame. A
 * slot has the same index as its channel, so Bind must have seen a channel before Add uses it, and
 * Write needs the same list.
 */
#include "engine/animation/detail/pose_mixer.h"

#include "engine/animation/parameters.h"
#include "engine/animation/skeleton.h"

namespace bw {
namespace {

using Aspect = Clip::Aspect;

Ref<Object> FindTarget(Object& root, const std::string& name) {
    if (name.empty()) return root;
    return name.find('/') == std::string::npos ? root.FindDescendant(name) : root.FindChild(name);
}

Vec4 RestValue(const Channel& channel, const Pose& rest) {
    switch (channel.aspect) {
        case Aspect::Position: return Packed(rest.position);
        case Aspect::Rotation: return Packed(rest.rotation);
        case Aspect::Scale: return Packed(rest.scale);
        default: return Packed(channel.field.rest);
    }
}

void Show(const Channel& channel, Object& target, Vec4 value) {
    switch (channel.aspect) {
        case Aspect::Position: return target.SetLocalPosition(Vec3(value));
        case Aspect::Rotation: return target.SetLocalRotation(UnpackedRotation(value));
        case Aspect::Scale: return target.SetLocalScale(Vec3(value));
        default: return channel.field.set(target, value.x);
    }
}

}  // namespace

void PoseMixer::Bind(Object& root, std::span<const Channel> channels, const Skeleton* skeleton) {
    // The list may only grow at its end: slots already made keep their index, their target and the
    // rest value noted at first.
    for (const Channel& channel : channels.subspan(slots_.size())) {
        Slot& slot = slots_.emplace_back();
        if (channel.aspect == Aspect::Parameter) continue;
        slot.target = FindTarget(root, channel.target);
        if (!slot.target) continue;
        const int bone = skeleton ? skeleton->IndexOf(channel.target) : -1;
        slot.isRotation = channel.aspect == Aspect::Rotation;
        slot.isBone = slot.isRotation && bone >= 0;
        // A bone rests as the skeleton says, not as the object happens to stand now. Other objects
        // have only their present pose to go by.
        slot.value = slot.rest =
            RestValue(channel, bone >= 0 ? skeleton->bones[bone].rest : slot.target->localPose());
    }
}

PoseMixer::Mask PoseMixer::MaskOf(Object& root, const std::vector<std::string>& names) const {
    if (names.empty()) return {};
    Mask mask(slots_.size());
    for (const std::string& name : names) {
        const Ref<Object> top = FindTarget(root, name);
        for (size_t i = 0; i < slots_.size(); ++i) {
            const Ref<Object>& target = slots_[i].target;
            // A slot without a target is allowed under any name. The mask covers just the slots
            // bound so far, so it has to be made after Bind.
            if (!target || (top && target->IsWithin(*top))) mask[i] = true;
        }
    }
    return mask;
}

void PoseMixer::Add(const WiredClip& wired, float time, float weight, const Mask& mask) {
    const std::vector<Clip::Track>& tracks = wired.clip->tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        const int channel = wired.channels[i];
        if (!mask.empty() && !mask[channel]) continue;
        Slot& slot = slots_[channel];
        const Vec4 value = tracks[i].value.At(time);
        // A quaternion and its negative are the same rotation. Matching the sign to the sum keeps
        // the two from cancelling out.
        slot.sum += value * (slot.isRotation ? weight * Sign(glm::dot(slot.sum, value)) : weight);
        slot.cover += weight;
    }
}

void PoseMixer::CloseLayer() {
    for (Slot& slot : slots_) {
        if (slot.cover == 0) continue;
        // A cover of 0.4 leaves 0.6 to the layers below: 10 laid over 5 gives 4 + 3 = 7.
        const float below = Saturate(1 - slot.cover);
        if (slot.isRotation) {
            const Vec4 blend = slot.sum + slot.value * (below * Sign(glm::dot(slot.sum, slot.value)));
            slot.value = Packed(Normalized(UnpackedRotation(blend)));
        } else {
            slot.value = slot.sum + slot.value * below;
        }
        slot.sum = {};
        slot.cover = 0;
        slot.driven = true;
    }
}

void PoseMixer::Write(std::span<const Channel> channels, Release release, Parameters* parameters) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        // Bone rotations are written every time. Other channels are written while driven and, with
        // ToRest, once more after that to bring them back to rest.
        const bool shows = slot.driven || slot.isBone || (slot.wasDriven && release == Release::ToRest);
        slot.wasDriven = std::exchange(slot.driven, false);
        // Reset before the test below, so that a slot that is not written also starts the next
        // frame from rest.
        const Vec4 value = std::exchange(slot.value, slot.rest);
        if (!shows) continue;
        if (Object* target = slot.target.get()) {
            Show(channels[i], *target, value);
        } else if (parameters && channels[i].aspect == Aspect::Parameter) {
            parameters->Set(channels[i].parameter, value.x);
        }
    }
}

}  // namespace bw
