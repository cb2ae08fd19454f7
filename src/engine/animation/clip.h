#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/keys.h"
#include "engine/scene/object.h"

namespace bw {

/// What a clip does after its last moment.
enum class Ending { Hold, Loop, Bounce };

/// A number on an object or one of its components that clips can change.
struct Field {
    /// Clips that use the same name on the same target blend with each other.
    std::string name;
    std::function<void(Object& target, float value)> set;
    /// The value that shows where no clip has a say.
    float rest = 0;
};

/// A float member of the target's first `T`.
template <class T>
Field FieldOf(std::string name, float T::*member, float rest = 0) {
    const auto set = [member](Object& target, float value) {
        if (const Ref<T> component = target.Get<T>()) (*component).*member = value;
    };
    return {std::move(name), set, rest};
}

/// A stretch of keyed movement. Fill one in, then Share it:
///
///     Clip("Wave", 1.2f).Rotate("RightHand", {{0, down}, {0.6f, up}, {1.2f, down}}).Share()
///
/// A target is the name of an object at any depth below the one that plays the clip, a path such as
/// "Panel/Title", or "" for that object itself. Poses are local and absolute. A target that is not there
/// is passed over. The keys of a looping clip wrap round, so they need not repeat the first at the end.
class Clip {
public:
    enum class Aspect { Position, Rotation, Scale, Field, Parameter };

    struct Track {
        std::string target;  ///< For a parameter, its name.
        Aspect aspect = Aspect::Position;
        KeyedValue value;
        Field field;
    };
    struct Cue {
        float time = 0;
        std::function<void(Object& player)> call;
    };

    /// Throws unless `length`, in seconds, is above 0.
    Clip(std::string name, float length, Ending ending = Ending::Hold);

    Clip& Move(std::string target, const Keys<Vec3>& positions, Flow flow = Flow::Smooth);
    /// Neighbouring keys must be less than half a turn apart.
    Clip& Rotate(std::string target, const Keys<Quat>& rotations, Flow flow = Flow::Smooth);
    Clip& Scale(std::string target, const Keys<Vec3>& scales, Flow flow = Flow::Smooth);
    Clip& Vary(std::string target, Field field, const Keys<float>& values, Flow flow = Flow::Smooth);
    /// Writes a parameter of the controller that plays the clip.
    Clip& Drive(std::string parameter, const Keys<float>& values, Flow flow = Flow::Smooth);
    /// Root motion: how far the figure has come, in the axes it had at the start.
    Clip& Travel(const Keys<Vec3>& offsets, Flow flow = Flow::Straight);
    /// Root motion: how far the figure has turned, in degrees of yaw.
    Clip& Veer(const Keys<float>& degrees, Flow flow = Flow::Straight);

    /// Calls `call` with the playing object each time play passes `time`, which may be either end.
    Clip& At(float time, std::function<void(Object& player)> call);
    /// Calls `method` on the playing object's first `T`, if it has one.
    template <class T>
    Clip& At(float time, void (T::*method)()) {
        return At(time, [method](Object& player) {
            if (const Ref<T> component = player.Get<T>()) ((*component).*method)();
        });
    }

    /// For a copy that a ClipPlayer should know by another name.
    Clip& Rename(std::string name) {
        name_ = std::move(name);
        return *this;
    }
    /// Moves the finished clip to where any number of players can use it.
    std::shared_ptr<const Clip> Share() { return std::make_shared<const Clip>(std::move(*this)); }

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    Ending ending() const { return ending_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<Cue>& cues() const { return cues_; }
    bool travels() const { return !travel_.empty() || !veer_.empty(); }
    /// The root motion between two moments of one pass, in the figure's axes at the first.
    Pose TravelBetween(float from, float to) const;

private:
    Clip& AddTrack(std::string target, Aspect aspect, const Keys<Vec4>& keys, Flow flow, Field field = {});

    std::string name_;
    float length_;
    Ending ending_;
    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
    KeyedValue travel_;
    KeyedValue veer_;
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace bw
