#pragma once
// A position on the sphere in degrees, north and east positive, and the
// errors of reading and using one. Texts give it to 0,1' (about 185 m).

#include <stdexcept>

namespace reittora {

struct Position {
    double latitude;  // -90..90, north positive
    double longitude; // -180 < lon <= 180, east positive
};

// A position that cannot be read or reached; what() is a Finnish sentence
// naming the value.
class PositionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace reittora
