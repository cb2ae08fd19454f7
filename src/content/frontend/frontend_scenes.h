#pragma once

namespace bw {

/// The first scene: the title, the language panel for those who need it, and the ads manager.
void BuildLoadingScene();

/// Every panel from the main menu to a level's loading screen, over a street with our soldiers in it.
void BuildMainMenuScene();

}  // namespace bw
