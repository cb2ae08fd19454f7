#pragma once

#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/service.h"
#include "engine/ui/press.h"

namespace bw {

/// Turns fingers and the free mouse into calls on pointer receivers, before the frame steps.
class PointerRouter final : public Service {
public:
    PointerRouter() : Service(Order::Interface) {}

    /// Of every finger and, when it is free and in use, the mouse.
    std::vector<Vec2> Positions() const;

private:
    struct Pointer {
        Press press;
        Ref<Object> hovered;
        std::vector<Ref<PointerReceiver>> hoverReceivers;
    };

    void ReadInput() override;
    void RouteMouse();
    static void Route(Pointer& pointer, const Finger& finger);
    static void Hover(Pointer& pointer, Ref<Object> target, const PointerEvent& event);

    std::map<int, Pointer> fingers_;
    Pointer mouse_;
    bool mouseInUse_ = false;  ///< It moved or clicked since the last touch.
};

}  // namespace bw
