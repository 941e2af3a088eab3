/*
 * Checks that TimeStamp writes a time on a 12-hour clock as hour-minutes-seconds joined by dashes
 * with an AM or PM suffix. Hour 0 prints as 12 AM, noon as 12 PM, and only the hour lacks a
 * leading zero.
 */
#include "documents/time_stamp.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(TimeStamp, TwelveHourClockWithoutLeadingZeroAndDesignator) {
    const std::pair<TimeOfDay, const char*> cases[] = {
        {{15, 7, 45}, "3-07-45PM"}, {{0, 5, 9}, "12-05-09AM"},  {{12, 0, 0}, "12-00-00PM"},
        {{9, 30, 5}, "9-30-05AM"},  {{23, 59, 59}, "11-59-59PM"}, {{11, 59, 59}, "11-59-59AM"}};
    for (const auto& [time, expected] : cases) EXPECT_EQ(TimeStamp(time), expected);
}

}  // namespace
}  // namespace qm
