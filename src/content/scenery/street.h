#pragma once

namespace bw {

/// A fought-over crossroads in the suburbs, about the origin and under a morning sky. Its streets run
/// along x and z. It has no camera.
void BuildStreet();

}  // namespace bw
