#include "leg_time.h"

#include "conversions.h"
#include "leg_errors.h"
#include "number_format.h"

#include <cmath>

namespace reittora {

long long shownTenths(float speed)
{
    // Read back from the very text a result shows, so that the time agrees with it.
    return std::llround(textToFloat(formatFixed(speed, '.'), '.') * 10);
}

int runningMinutes(double distance, float groundSpeed)
{
    const long long speedTenths = shownTenths(groundSpeed);
    if (speedTenths <= 0)
        throw LegError("NPS on 0,0 kn: ajoaikaa ei voi laskea");
    const long long distanceTenths = std::llround(distance * 10);
    // distance / speed hours in minutes, half a minute rounded up, in whole numbers.
    return static_cast<int>((2 * 60 * distanceTenths + speedTenths) / (2 * speedTenths));
}

ClockArrival arrivalAfter(double departure, int runningMinutes)
{
    const int total = static_cast<int>(departure) + runningMinutes;
    return {total % MinutesPerDay, total / MinutesPerDay};
}

int minutesBetween(double earlier, double later)
{
    const int difference = static_cast<int>(later) - static_cast<int>(earlier);
    return difference < 0 ? difference + MinutesPerDay : difference;
}

double distanceMadeGood(float groundSpeed, double minutes)
{
    // In whole tenths of a mile, half a tenth rounded up, as the result shows it.
    return static_cast<double>(std::llround(static_cast<double>(shownTenths(groundSpeed)) * minutes / 60)) / 10;
}

} // namespace reittora
