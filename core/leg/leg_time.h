#pragma once
// The time arithmetic of a leg, in whole minutes: the running time from the
// distance and the speed over ground as shown, the arrival across midnight,
// the time between two clock times, and the distance made good in a time.

#include <string_view>

namespace reittora {

inline constexpr int MinutesPerDay = 24 * 60;

// Distance (M, one decimal) over the speed rounded to 0,1 kn as shown, minutes
// rounded half up: 17,0 M at 8 kn is 128 min. Throws LegError at 0,0 kn.
int runningMinutes(double distance, float groundSpeed);

struct ClockArrival {
    int minutes; // after midnight
    int days;    // after the departure's day
};

ClockArrival arrivalAfter(double departure, int runningMinutes);

// From one clock time to a later one, across midnight when the later reads earlier.
int minutesBetween(double earlier, double later);

// In M: the speed as shown times the time, rounded to 0,1 M.
double distanceMadeGood(float groundSpeed, double minutes);

// The speed rounded to 0,1 kn as the result shows it, in tenths.
long long shownTenths(float speed);

} // namespace reittora
