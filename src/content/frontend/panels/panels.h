#pragma once

#include "engine/scene/object.h"

namespace bw {

class ButtonScript;
class CanvasPanelHandler;
class MenuManager2;
class ScorePoints;
class SettingScript;
struct MenuSet;

/// The panels of the first two scenes. Those that take the CanvasPanelHandler add themselves to its canvas,
/// hidden, and tell it where they are.
namespace Menu {

/// The game's name over the harbour, filling the parent.
void AddTitleCard(Object& parent);
/// A bar that fills in so many seconds and then sends `panel` away. Returns what holds it.
Object& AddProgress(Object& panel, float seconds);
void AddMenuLoadingPanel(CanvasPanelHandler& panels);
Object& AddLevelLoadingPanel(Object& canvas);

MenuManager2& AddFirstLanguagePanel(Object& startPanel);
/// Over everything else: that the saved progress could not be read, and where it is kept. It comes with
/// `progress`, which holds the first bar, and the bar waits for it.
void AddProfileNotice(Object& canvas, Object& progress);
void AddLanguagePanel(CanvasPanelHandler& panels);

void AddMainPanel(CanvasPanelHandler& panels, ButtonScript& buttons, ScorePoints& points);
SettingScript& AddSettingsPanel(Object& canvas, ButtonScript& buttons);
/// Whether to rate the game, to visit the store, and to quit.
void AddQuestions(Object& canvas, ButtonScript& buttons);

void AddChapterPanel(CanvasPanelHandler& panels);
void AddShopPanel(CanvasPanelHandler& panels, ScorePoints& points, const MenuSet& set);
void AddDifficultyPanel(CanvasPanelHandler& panels, ButtonScript& buttons);
void AddGraphicsPanel(CanvasPanelHandler& panels, ButtonScript& buttons);

}  // namespace Menu
}  // namespace bw
