#pragma once
// Positions as a navigator writes them, "60°05,0'N 024°30,0'E", and as they
// are typed: "60 05,0 N 024 30,0 E", "60-05.0N 024-30.0E" and with the Finnish
// letters "60°05,0'P 024°30,0'I". A letter is read by its place: N, P or S
// after the latitude, E, I, W or L after the longitude. An E after the
// latitude is refused, since in Finnish it would mean etelä. Written to 0,1'.

#include "position.h"

#include <string>
#include <string_view>

namespace reittora {

// Throws PositionError naming the text and what is wrong with it.
Position readPosition(std::string_view text);

// "60°05,0'N 024°30,0'E": rounded to 0,1' of each coordinate.
std::string positionText(const Position& position);
// "60°05,0'N", "024°30,0'E": one coordinate alone, as the grid and the steps write it.
std::string latitudeText(double latitude);
std::string longitudeText(double longitude);

} // namespace reittora
