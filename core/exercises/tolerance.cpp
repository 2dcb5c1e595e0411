/*
 * Judges an answer by setting its distance from the shown value against a bound chosen from the
 * quantity's kind, the exercise type and the method. withinTolerance joins the two halves:
 * difference measures, tolerance gives the limit, and a small slack absorbs binary rounding. The
 * method's names are converted in both directions here too.
 */
#include "tolerance.h"

#include <cmath>

namespace reittora::exercises {

namespace {

// An answer exactly on the bound counts as right, whatever the binary
// fractions of the two decimals make of their difference.
constexpr double BoundSlack = 1e-9;

constexpr double MinutesPerDay = 24 * 60;

} // namespace

std::string_view methodName(Method method)
{
    return method == Method::Laskien ? "laskien" : "piirtaen";
}

std::string_view methodTitle(Method method)
{
    return method == Method::Laskien ? "laskien" : "piirtäen";
}

std::optional<Method> methodNamed(std::string_view name)
{
    if (name == "laskien")
        return Method::Laskien;
    if (name == "piirtaen" || name == "piirtäen")
        return Method::Piirtaen;
    return std::nullopt;
}

double tolerance(LegQuantity quantity, ExerciseType type, Method method)
{
    const bool plotting = method == Method::Piirtaen;
    switch (kindOf(quantity)) {
    case LegKind::Direction:
    case LegKind::EastWest:
    case LegKind::Angle:
        // The exams read the card, and so the chain, to whole degrees.
        if (plotting)
            return 2.0;
        return isLegType(type) ? 1.0 : 0.5;
    case LegKind::Speed:
    case LegKind::Distance:
        return plotting ? 0.2 : 0.1;
    case LegKind::Duration:
    case LegKind::ClockTime:
        return plotting ? 2.0 : 1.0;
    }
    return 0;
}

double difference(LegQuantity quantity, double answer, double correct)
{
    const double apart = std::fabs(answer - correct);
    const LegKind kind = kindOf(quantity);
    // For 359 against 1 the plain distance is 358, and the smaller of 358 and 360 − 358 is 2. The
    // fmod keeps the second operand from going negative when an answer lies more than a turn away.
    if (kind == LegKind::Direction)
        return std::fmin(std::fmod(apart, 360.0), 360.0 - std::fmod(apart, 360.0));
    if (kind == LegKind::ClockTime)
        return std::fmin(std::fmod(apart, MinutesPerDay), MinutesPerDay - std::fmod(apart, MinutesPerDay));
    return apart;
}

bool withinTolerance(const ExerciseValue& correct, double answer, ExerciseType type, Method method)
{
    // The comparison uses the value as shown, so an answer that matches the printed rounding isn't
    // measured against hidden decimals.
    const double shown = shownValue(correct.quantity, correct.value);
    return difference(correct.quantity, answer, shown) <= tolerance(correct.quantity, type, method) + BoundSlack;
}

} // namespace reittora::exercises
