/*
 * Formats the local time of day as a 12-hour stamp of hour, minutes, seconds and AM or PM.
 */
#include "documents/time_stamp.h"

#include <cstdio>
#include <ctime>

namespace qm {

TimeOfDay CurrentTimeOfDay() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);  // single-threaded program
    // If localtime fails, the result is midnight, 0:00:00.
    if (local == nullptr) return {};
    return {local->tm_hour, local->tm_min, local->tm_sec};
}

std::string TimeStamp(const TimeOfDay& time) {
    // Hours 0 and 12 both print as 12, and 13 prints as 1.
    const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d-%02d-%02d%s", hour12, time.minute, time.second,
                  time.hour < 12 ? "AM" : "PM");
    return buf;
}

}  // namespace qm
