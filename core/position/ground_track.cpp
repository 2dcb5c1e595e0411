/*
 * Builds the boat's course and speed over ground from one of three starting points, and turns a
 * time or two log readings into a run along that track. The two builders that start from the water
 * first set course and speed to the water vector, then overwrite them when a current is given.
 * Whether waterSpeed is set matters afterwards, since runForLog uses it to decide what the log has
 * measured.
 */
#include "ground_track.h"

#include "leg_errors.h"
#include "position.h"
#include "solver.h"

namespace reittora {

GroundTrack trackOverGround(double course, double speed)
{
    // The water values stay empty, which makes runForLog take log readings as distance over
    // ground.
    GroundTrack track{course, speed, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}};
    track.steps.push_back(
        {WorkKind::Given, "", {{"SPS", course, WorkUnit::Direction}, {"NPS", speed, WorkUnit::Knots}}});
    return track;
}

GroundTrack trackFromWater(double waterCourse, double waterSpeed, const std::optional<CurrentGiven>& current)
{
    GroundTrack track{waterCourse, waterSpeed, waterCourse, waterSpeed, current, std::nullopt, {}};
    track.steps.push_back(
        {WorkKind::Given, "", {{"SVS", waterCourse, WorkUnit::Direction}, {"NVS", waterSpeed, WorkUnit::Knots}}});
    // With no current the water vector is already the ground vector, so the triangle is neither
    // solved nor shown.
    if (!current)
        return track;
    SolverState state;
    state.Laskenta = 0;
    state.Svs = static_cast<float>(waterCourse);
    state.Nvs = static_cast<float>(waterSpeed);
    state.Vs = static_cast<float>(current->direction);
    state.Vn = static_cast<float>(current->speed);
    try {
        // The solver reads the four inputs from the state and leaves SPS and NPS in it, all in
        // single precision. Its error is rethrown as LegError, the type the header promises.
        LaskeSpsNps(state);
    } catch (const SolverError& error) {
        throw LegError(error.what());
    }
    track.course = state.Sps;
    track.speed = state.Nps;
    track.steps.push_back({WorkKind::Formula, "virtakolmio: SVS, NVS, VS, VN → SPS, NPS",
        {{"VS", current->direction, WorkUnit::Direction}, {"VN", current->speed, WorkUnit::Knots},
            {"SPS", track.course, WorkUnit::Angle}, {"NPS", track.speed, WorkUnit::Knots}}});
    return track;
}

GroundTrack trackFromCompass(double compassHeading, const HeadingCorrections& corrections, double waterSpeed,
    const std::optional<CurrentGiven>& current)
{
    ReverseInput input;
    input.start = LegQuantity::Ks;
    input.heading = compassHeading;
    input.corrections = corrections;
    input.waterSpeed = waterSpeed;
    input.current = current;
    const LegResult leg = reverseLeg(input);
    const double waterCourse = *leg.valueOf(LegQuantity::Svs);
    // Course and speed start as the water vector and are replaced below only when there is a
    // current. TS is kept as well, and the chain step reads it from the track.
    GroundTrack track{waterCourse, waterSpeed, waterCourse, waterSpeed, current, leg.valueOf(LegQuantity::Ts), {}};
    WorkedStep chain{WorkKind::Formula, "KS + eks + er = TS, TS + sorto = SVS",
        {{"KS", compassHeading, WorkUnit::Direction}, {"TS", *track.trueHeading, WorkUnit::Angle},
            {"SVS", waterCourse, WorkUnit::Angle}}};
    track.steps.push_back(std::move(chain));
    if (current) {
        track.course = *leg.valueOf(LegQuantity::Sps);
        track.speed = *leg.valueOf(LegQuantity::Nps);
        track.steps.push_back({WorkKind::Formula, "virtakolmio: SVS, NVS, VS, VN → SPS, NPS",
            {{"VS", current->direction, WorkUnit::Direction}, {"VN", current->speed, WorkUnit::Knots},
                {"SPS", track.course, WorkUnit::Angle}, {"NPS", track.speed, WorkUnit::Knots}}});
    }
    return track;
}

RunLength runForTime(const GroundTrack& track, double minutes)
{
    // 6 knots for 40 minutes is 4 M.
    return {minutes, track.speed * minutes / 60};
}

RunLength runForLog(const GroundTrack& track, double firstReading, double secondReading)
{
    const double logged = secondReading - firstReading;
    // Equal readings are refused too, and so is a NaN, thanks to the negated test.
    if (!(logged > 0))
        throw PositionError("Lokin toisen lukeman pitää olla suurempi kuin ensimmäisen");
    const double throughWater = track.waterSpeed ? *track.waterSpeed : track.speed;
    // Needed before the division below, which turns the logged distance into time.
    if (!(throughWater > 0))
        throw PositionError("Lokin lukemista ei saa aikaa, kun nopeus on 0");
    // The log gives the time, and the time gives the distance over ground. Readings 10 and 13 at 6
    // knots through the water make 30 minutes; at 8 knots over ground that is 4 M. With only a
    // ground track known, the distance comes out as the logged 3 M.
    const double minutes = logged / throughWater * 60;
    return {minutes, track.speed * minutes / 60};
}

} // namespace reittora
