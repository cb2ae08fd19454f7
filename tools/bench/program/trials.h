#pragma once

#include <map>
#include <string>
#include <vector>

namespace bw::bench {

/// What one trial measured, by name.
using Figures = std::map<std::string, double>;

double Median(std::vector<double> values);
/// The value below which this share (0 to 1) of the values lie.
double Quantile(std::vector<double> values, double share);

/// Each plays the level through the pilot once, from the first scene, in a process of its own so that
/// the run is the pilot's own.
///
/// Times the level's load, and then the frames without drawing.
Figures TryLevel(int level);
/// Times the drawing floor, and then whole frames, drawn at this quality.
Figures TryDrawing(int level, int quality);
/// This many soldiers in the yard, all after the player.
Figures TryCrowd(int soldiers);
/// Loads the levels in turn, `count` times in all, and notes the memory after each.
Figures TryLoads(const std::vector<int>& levels, int count);

}  // namespace bw::bench
