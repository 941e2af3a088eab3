// The time of day that makes a retry name of a temporary document unique.
#pragma once

#include <functional>
#include <string>

namespace qm {

struct TimeOfDay {
    int hour = 0;  // 0..23
    int minute = 0;
    int second = 0;
};

// The local time of day from the system clock.
TimeOfDay CurrentTimeOfDay();

// "h-mm-ssAM" / "h-mm-ssPM": 12-hour clock, hour without a leading zero,
// e.g. 15:07:45 gives "3-07-45PM" and 00:05:09 gives "12-05-09AM".
std::string TimeStamp(const TimeOfDay& time);

using TimeOfDayClock = std::function<TimeOfDay()>;

}  // namespace qm
