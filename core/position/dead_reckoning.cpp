/*
 * Carries a start position forward for a run, through the water and over ground, and collects the
 * worked steps of both. Steps are appended in reading order: the track's own, the given values,
 * then each position's distance and sum.
 */
#include "dead_reckoning.h"

#include "mid_latitude.h"
#include "sailing.h"

namespace reittora {

namespace {

void addWorking(std::vector<WorkedStep>& steps, const Position& start, double course, double distance)
{
    // Only the steps of the mid-latitude sum are used here; the positions returned come from
    // rhumbDestination.
    const MidLatitudePosition worked = midLatitudePosition(start, course, distance);
    // The start and the course are given already; the sum's lines follow.
    steps.insert(steps.end(), worked.steps.begin() + 1, worked.steps.end());
}

} // namespace

DeadReckoning deadReckoning(const Position& start, const GroundTrack& track, const RunLength& run)
{
    DeadReckoning result;
    result.steps = track.steps;
    result.steps.push_back({WorkKind::Given, "", {positionValue("lähtöpaikka", start),
        {"aika", run.minutes, WorkUnit::Duration}}});
    if (track.waterCourse && track.waterSpeed) {
        // Knots times minutes over 60: 6 kn for 40 min is 4 M.
        const double distance = *track.waterSpeed * run.minutes / 60;
        result.steps.push_back({WorkKind::Formula, "merkintäpaikka: matka = NVS · aika",
            {{"matka", distance, WorkUnit::Miles}, {"SVS", *track.waterCourse, WorkUnit::Angle}}});
        addWorking(result.steps, start, *track.waterCourse, distance);
        result.reckoned = rhumbDestination(start, *track.waterCourse, distance);
    }
    // With a water course and no current, the track over ground adds nothing to the
    // merkintäpaikka, so no second position is given. A track without a water course has only this
    // one.
    if (!track.waterCourse || track.current) {
        result.steps.push_back({WorkKind::Formula, "arvioitu paikka: matka = NPS · aika",
            {{"matka", run.distance, WorkUnit::Miles}, {"SPS", track.course, WorkUnit::Angle}}});
        addWorking(result.steps, start, track.course, run.distance);
        result.estimated = rhumbDestination(start, track.course, run.distance);
    }
    return result;
}

} // namespace reittora
