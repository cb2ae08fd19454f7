/*
 * Works out where the things of one entry stand, which way they face and how long a stretch each
 * fills. ReadStandings goes through the entry once per `count`, shifted by one more `step` each
 * time, and takes either the stretches of a line or single points. Yaws are degrees from +z
 * towards +x, both from YawAlong and in the compass words.
 */
#include "content/loader/standings.h"

#include "engine/core/noise.h"

namespace bw {
namespace {

constexpr int kLongestRow = 200;
constexpr float kShortestStretch = 0.1f;

float YawAlong(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

std::vector<Standing> ReadStretches(const Value& along, Vec3 shift) {
    const std::vector<Value> corners = along.Items();
    if (corners.size() < 2) along.Fail("\"along\" needs two points or more");
    std::vector<Standing> stretches;
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vec3 from = corners[i - 1].Point(), to = corners[i].Point();
        // Only the ground distance counts, so two points straight above each other are refused as
        // a repeat.
        const float length = Length(Flat(to - from));
        if (length < kShortestStretch) corners[i].Fail("this point repeats the one before it");
        // The thing stands at the middle of its stretch with its x axis along it. A stretch that
        // runs north has a yaw of 0, so the thing gets -90 and faces west, to the left.
        stretches.push_back({(from + to) / 2.0f + shift, YawAlong(to - from) - 90, length});
    }
    return stretches;
}

std::vector<Standing> ReadPoints(const Value& entry, Vec3 shift) {
    if (!entry["at"]) entry.Fail("\"at\" is missing");
    std::vector<Standing> points;
    for (const Value& at : entry["at"].Items()) {
        const Vec3 position = at.Point() + shift;
        // The facing is taken from the shifted position, so each copy in a row turns towards a
        // `face` point by itself.
        points.push_back({position, ReadFacing(entry["face"], position)});
    }
    return points;
}

}  // namespace

float ReadFacing(const Value& face, Vec3 from) {
    if (!face) return 0;
    if (face.IsPoint()) return YawAlong(face.Point() - from);
    if (!face.IsText()) return face.Number();
    // Not a constant, because "any" depends on the place. It is drawn from the position in steps
    // of a quarter of a metre, so the same place gets the same direction at each load.
    const Word<float> directions[] = {{"north", 0},
                                      {"north-east", 45},
                                      {"east", 90},
                                      {"south-east", 135},
                                      {"south", 180},
                                      {"south-west", 225},
                                      {"west", 270},
                                      {"north-west", 315},
                                      {"any", 360 * CellNoise({Round(from.x * 4), Round(from.z * 4)}, 1)}};
    return face.Choice(directions);
}

std::vector<Standing> ReadStandings(const Value& entry) {
    const Value along = entry["along"];
    const int count = entry["count"] || entry["step"] ? entry["count"].Whole(1, kLongestRow) : 1;
    const Vec3 step = entry["count"] ? entry["step"].Point() : Vec3{};
    std::vector<Standing> all;
    for (int i = 0; i < count; ++i) {
        // The first round is not shifted: a count of 3 with a step of (2, 0, 0) gives shifts of 0,
        // 2 and 4 along x.
        const Vec3 shift = step * static_cast<float>(i);
        const std::vector<Standing> some = along ? ReadStretches(along, shift) : ReadPoints(entry, shift);
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

}  // namespace bw
