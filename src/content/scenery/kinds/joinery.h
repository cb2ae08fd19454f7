#pragma once

#include "content/kit/masonry.h"
#include "content/scenery/piece_builder.h"

/// What fills the openings of a wall; see content/kit/masonry.h for the frame.
namespace bw::Scenery {

/// How far windows and doors lie behind the face of the wall.
inline constexpr float kRevealDepth = 0.16f;

struct JoineryColors {
    Color paint;  ///< Of doors and shutters.
    Color stone;  ///< Of sills, lintels and steps.
};

/// By chance it is curtained, taped against blast, broken or boarded up.
void AddWindow(PieceBuilder& piece, const Rect& opening, const JoineryColors& colors, bool shutters);
void AddDoor(PieceBuilder& piece, const Rect& opening, const JoineryColors& colors);
/// A window seen from indoors, full of daylight.
void AddPane(PieceBuilder& piece, const Rect& opening, IVec2 panes, Color frame);
/// Panes in a wooden frame, with a collider.
void AddGlazing(PieceBuilder& piece, const Rect& opening, IVec2 panes, Color frame);

}  // namespace bw::Scenery
