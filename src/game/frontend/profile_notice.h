#pragma once

#include "engine/scene/object.h"

namespace bw {

class Label;
class LoadingBar;

/// On the first screen, tells the player that his saved progress could not be read, and where the damaged
/// file is kept. It sits on what holds the loading bar, and shows `Panel` when the bar first shows, once the
/// language is known; until he closes it the bar waits. Once closed it stays away for the run.
class ProfileNotice final : public Component {
public:
    Ref<Object> Panel;
    Ref<Label> Where;  ///< Shows the kept file's path.
    Ref<LoadingBar> Bar;

    /// The notice's button.
    void Close();

private:
    void OnCreate() override;
};

}  // namespace bw
