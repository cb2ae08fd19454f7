#pragma once

#include "engine/core/color.h"

/// The colours and sizes of every screen. Sizes are units of a 1280 x 720 canvas.
namespace bw::Theme {

inline constexpr Color kPaper = Color::Hex(0xf0ead6);  ///< Text and icons.
inline constexpr Color kKhaki = Color::Hex(0xc4b488);  ///< Rims and lesser text.
inline constexpr Color kGold = Color::Hex(0xe3b94f);   ///< Objectives, points, what is chosen.
inline constexpr Color kOlive = Color::Hex(0x6a7540);  ///< The way on.
inline constexpr Color kBrick = Color::Hex(0xa5452f);  ///< Firing, leaving, giving up.
inline constexpr Color kSlate = Color::Hex(0x4b5660);  ///< Every other button.
inline constexpr Color kPanel = Color::Hex(0x262b27, 0.94f);
inline constexpr Color kNight = Color::Hex(0x111412);  ///< Outlines, grooves, the veil behind a menu.

// Bars and markers, bright enough to read over the picture.
inline constexpr Color kHealthy = Color::Hex(0x9dbb58);
inline constexpr Color kHostile = Color::Hex(0xe0533c);
inline constexpr Color kFriendly = Color::Hex(0x7db2d6);

inline constexpr float kTitleSize = 48;
inline constexpr float kButtonTextSize = 27;
inline constexpr float kTextSize = 24;
inline constexpr float kSmallTextSize = 18;

}  // namespace bw::Theme
