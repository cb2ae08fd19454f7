#pragma once

#include <string>
#include <vector>

#include "content/interface/icons.h"
#include "engine/scene/object.h"

namespace bw {

class EggCount;
class KillCounter;
class Label;
class ObjectiveCounter;
class TimerClass;

/// A level's objectives on the screen: a panel of lines that shows for a moment at the start and whenever
/// one is ticked off, and readouts that stay. Keep one while building the scene.
class ObjectivePanel {
public:
    /// Which child of a line is its tick. Counters and hostage points use the second, all else the first.
    enum class TickPlace { First, Second };

    struct Line {
        Ref<Object> entry;  ///< Its grandparent is the panel.
        Ref<Object> tick;
        Ref<Label> text;
    };

    ObjectivePanel();

    /// To hide it, fade its UiGroup: the ticks of a canvas that is switched off do not count.
    Object& canvas() const { return *canvas_; }
    Object& panel() const { return *panel_; }
    /// Of the lines added so far.
    const std::vector<Ref<Object>>& ticks() const { return ticks_; }

    /// Every counter of this panel waits for every line of it, whichever is added first.
    Line AddLine(std::string text, TickPlace place);
    /// A number beside an icon, below the health bar. The label's parent is the whole readout.
    Label& AddReadout(Icon icon);

    /// Lets a counter that has no line of its own wait for every line.
    void Await(ObjectiveCounter& counter);
    // These give a counter its line and its readout.
    Line Track(KillCounter& counter, std::string text, Icon icon = Icon::Enemy);
    Line Track(EggCount& counter, std::string text);
    /// The mission's clock, at the top of the screen.
    TimerClass& AddTimer(int seconds);

private:
    Line TrackLine(ObjectiveCounter& counter, std::string text);

    Ref<Object> canvas_;
    Ref<Object> panel_;
    Ref<Object> lines_;
    std::vector<Ref<Object>> ticks_;
    std::vector<Ref<ObjectiveCounter>> counters_;
    int readouts_ = 0;
};

}  // namespace bw
