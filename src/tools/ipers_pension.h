// The IPERS helper: a parent's mandatory pension contribution to the Iowa
// Public Employees' Retirement System as a percentage of the wages it covers,
// asked in message and input boxes and written into the case.
#pragma once

#include <string>

#include "case/case_record.h"
#include "case/party.h"
#include "dialogs/dialogs.h"

namespace qm {

inline constexpr const char* kIpersCommasMessage = "Do not enter dollar signs or comma's";
inline constexpr const char* kIpersTooLargeMessage = "Percentage is too large - 15.3% maximum";
inline constexpr const char* kIpersNotPositiveMessage = "Percentage must be greater than zero";
inline constexpr double kIpersMaximumPercentage = 15.3;

std::string IpersTitle(Party party);
std::string IpersIntroduction(Party party);
std::string IpersWagesPrompt(Party party);
std::string IpersPercentagePrompt();
std::string IpersIncomeUpdatedMessage(Party party);

struct IpersOutcome {
    bool pensionWritten = false;  // the pension amount was written
    // The parent stays marked: the main screen takes the pension amount as
    // yearly the next time its field is left.
    bool markStays = false;
    // The covered wages raised the parent's wage income (whether or not a
    // pension amount followed).
    bool wageRaised = false;
};

// Runs the helper for one parent: introduction, covered wages (raising the
// wage income when they are higher), percentage, then the pension amount.
// The caller recalculates when the outcome says a value changed.
IpersOutcome CalculateIpersPension(ParentInputs& parent, Dialogs& dialogs, Party party);

}  // namespace qm
