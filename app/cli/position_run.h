#pragma once
// What the position commands share: the boat's run and its corrections read
// from the options, and an answer written as result lines with, on request,
// the worked steps.

#include "ground_track.h"
#include "leg_chain.h"
#include "position_arguments.h"
#include "position_answer.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::cli {

inline constexpr std::string_view ExplainFlag = "--selitys";

// The lines, and after a blank line the steps when explained.
void writePositionAnswer(const PositionAnswer& answer, bool explain, std::ostream& out);

// --vs and --vn, both or neither.
std::optional<CurrentGiven> readCurrent(const PositionArguments& arguments);
// --eranto, --eksyma or --eksymataulukko, --sorto with --tuuli; each may be missing.
HeadingCorrections readCorrections(const PositionArguments& arguments);

// The run over ground from --sps --nps, from --svs --nvs [--vs --vn], or from
// --ks with its corrections, --nvs [--vs --vn]: exactly one of them.
GroundTrack readTrack(const PositionArguments& arguments);

// The run's time and distance from --aika, from --alku and --loppu, or from
// two --loki readings.
RunLength readRunLength(const PositionArguments& arguments, const GroundTrack& track);
// From two --loki readings alone.
RunLength readLogRun(const PositionArguments& arguments, const GroundTrack& track);

// Minutes from the first clock time to the second, across midnight.
double minutesBetweenClocks(
    std::string_view firstOption, const std::string& first, std::string_view secondOption, const std::string& second);

} // namespace reittora::cli
