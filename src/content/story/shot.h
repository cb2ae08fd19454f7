#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// A camera move that keeps something in view.
struct Shot {
    enum class View { Wide, Medium, Near, Close };

    Ref<Object> subject;  ///< Seen where it stands when the shot begins.
    Vec3 place;           ///< In place of a subject.
    View view = View::Medium;
    float seconds = 5;
    /// The camera's way. Without one it swings round at the view's distance, on a side from which no scenery
    /// is in the way: for choice before a near subject's face, and otherwise toward `approach`.
    std::vector<Vec3> path;
    Vec3 approach;
    bool fromBehind = false;  ///< A near shot of the subject's back, not of his face.
};

/// A camera that draws in place of the play camera.
Object& AddStoryCamera(Object& parent);

/// A hidden child with a CameraPath that plays the shot when it is shown.
Object& AddShot(Object& parent, const Shot& shot, Object& camera);

}  // namespace bw
