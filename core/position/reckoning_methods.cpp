/*
 * Assembles complete answers, with result lines, worked steps, a drawing and a focus point, from
 * calculations done elsewhere. One method starts from a position, a track and a run, the other
 * from two positions; each fills a PositionAnswer of its own, and no state is shared between them.
 */
#include "reckoning_methods.h"

#include "dead_reckoning.h"
#include "mid_latitude.h"
#include "number_format.h"
#include "position_text.h"
#include "sailing.h"
#include "worked_step_text.h"

namespace reittora {

PositionAnswer reckoningAnswer(const Position& start, const GroundTrack& track, const RunLength& run)
{
    const DeadReckoning reckoning = deadReckoning(start, track, run);
    PositionAnswer answer;
    answer.steps = reckoning.steps;
    // The start is drawn even when neither of the two results below exists, and it is then also
    // the focus.
    answer.construction.points.push_back({PointKind::Start, start, ""});
    if (reckoning.reckoned) {
        answer.lines.push_back("Merkintäpaikka " + positionText(*reckoning.reckoned));
        answer.construction.points.push_back({PointKind::Reckoned, *reckoning.reckoned, "merkintäpaikka"});
        answer.construction.runs.push_back({start, *reckoning.reckoned, false});
    }
    // Independent of the reckoned position: with both present, two runs leave the same start, one
    // through the water and one over ground.
    if (reckoning.estimated) {
        answer.lines.push_back("Arvioitu paikka " + positionText(*reckoning.estimated));
        answer.construction.points.push_back({PointKind::Estimated, *reckoning.estimated, "arvioitu paikka"});
        answer.construction.runs.push_back({start, *reckoning.estimated, true});
    }
    // Where the boat is thought to be: with a current the arvioitu paikka.
    answer.focus = reckoning.estimated ? *reckoning.estimated : reckoning.reckoned.value_or(start);
    return answer;
}

PositionAnswer courseDistanceAnswer(const Position& from, const Position& to)
{
    const CourseDistance line = rhumbLine(from, to);
    PositionAnswer answer;
    answer.lines = {"Suunta " + formatFixed(static_cast<float>(line.course), ',') + "°", "Matka " + milesText(line.distance)};
    // The lines above come from rhumbLine but these steps from the mid-latitude method, so the two
    // may differ slightly. The note added next tells the reader why.
    answer.steps = midLatitudeCourse(from, to).steps;
    answer.steps.push_back({WorkKind::Note,
        "Tulos Mercator-purjehduksella pallolla; merkintälasku poikkeaa siitä lyhyillä matkoilla alle 0,1 M.", {}});
    answer.construction.points = {{PointKind::Start, from, "alku"}, {PointKind::Start, to, "loppu"}};
    answer.construction.runs.push_back({from, to, true});
    answer.focus = from;
    return answer;
}

} // namespace reittora
