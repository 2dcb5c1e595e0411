#pragma once
// The fixes from objects seen, each assembled once from observations already
// read: ristisuuntima (bearings and distances crossed, three bearings a
// cocked hat), eriaikaiset havainnot (the first bearing moved by the run) and
// keulakulma (distance off by two bow angles). Each throws FixError,
// PositionError or LegError with a Finnish sentence.

#include "bearing_correction.h"
#include "clearing_bearing.h"
#include "ground_track.h"
#include "leg_chain.h"
#include "position_answer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reittora {

// One object observed: its bearing as taken with the compass, or its distance in M.
struct Sighting {
    enum class Kind : std::uint8_t { Bearing, Distance };
    Position object{};
    std::string name; // the mark's name, may be empty
    Kind kind = Kind::Bearing;
    double value = 0;
};

inline constexpr std::string_view FixSightingsMessage = "Ristisuuntimaan tarvitaan kaksi tai kolme sijoittajaa";

// Two or three sightings; else FixError FixSightingsMessage.
PositionAnswer crossBearingAnswer(const std::vector<Sighting>& sightings, const CompassSetting& compass);

// A bearing taken at a clock time, minutes after midnight.
struct TimedBearing {
    Position object{};
    double bearing = 0; // as taken with the compass
    double clock = 0;
};

// The run between the two bearings: from the clocks at the track's speed,
// or measured by the log (runForLog).
PositionAnswer runningFixAnswer(const TimedBearing& first, const TimedBearing& second, const CompassSetting& compass,
    const GroundTrack& track, const std::optional<RunLength>& loggedRun = std::nullopt);

// The heading the bow angles are read from: TS, or KS through the chain with
// its corrections; leeway turns the track from it.
struct BowHeading {
    bool fromCompass = false;
    double heading = 0;
    HeadingCorrections corrections;
};

struct BowAngleObservations {
    BowAngle first{};
    BowAngle second{};
    double run = 0; // M between the two angles
    std::optional<BowHeading> heading;
    // With a heading, the object's position gives the boat's.
    std::optional<Position> object;
};

inline constexpr std::string_view BowObjectNeedsHeading = "Kohteen paikasta tulee veneen paikka vain suunnan kanssa: anna TS tai KS";

// A bow angle as typed: "30" or "30O" to starboard, "30V" to port, under 180°.
// Throws PositionError "arvo '200' ei kelpaa, pitää olla esim. 30, 30O tai 30V, alle 180°".
BowAngle readBowAngle(std::string_view text);

// Throws PositionError BowObjectNeedsHeading for an object without a heading.
PositionAnswer bowAngleAnswer(const BowAngleObservations& observations);

// Vaarasuuntima: the bearing taken, corrected to true, against the limit that
// keeps the boat clear of a danger; both drawn through the object.
PositionAnswer clearingBearingAnswer(
    const Position& object, const std::string& objectName, const ClearingBearing& clearing, double bearing,
    const CompassSetting& compass);

// The run from the speed and the two clock times, minutes after midnight, across midnight.
double runFromClocks(double speed, double firstClock, double secondClock);

} // namespace reittora
