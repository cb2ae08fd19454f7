#pragma once

#include "engine/scene/object.h"

namespace bw {

class Image;

/// Fills a bar, and then sends away the panel that is its object's grandparent.
class LoadingBar final : public Component {
public:
    Ref<Image> loadingbar;
    float speed = 1;  ///< Whole bars a second.

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// Shows changing hints in the Label of its object. They exist in English only.
class RandomTextAtLoading final : public Component {
public:
    void RandomText();

private:
    void OnStart() override;
};

/// Goes straight on to the main menu's loading panel.
class Loading_Dot_Animation final : public Component {
    void OnStart() override;
};

/// For a loading panel, its object's parent, that gives way to the main menu without a fade.
class DisableLoadingPanel final : public Component {
public:
    Ref<Object> MainMenu;

    void DisableLoadingPanelFunc();

private:
    void OnStart() override;
};

}  // namespace bw
