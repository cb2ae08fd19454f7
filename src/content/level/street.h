#pragma once

namespace bw {

/// A still scene for pictures: soldiers posed at the crossroads of Church Street, which is put at the origin.
void BuildStreetScene();

}  // namespace bw
