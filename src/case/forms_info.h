// Case information that only the court documents use: roles, addresses,
// employers, lawyer and firm, court data, worksheet entries and the qualified
// additional dependent children. Every value is text as typed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "case/party.h"

namespace qm {

struct EmployerDetails {
    std::string name;
    std::string street;
    std::string city;
    std::string state;
    std::string zipCode;
    std::string phone;
    std::string grossYearlyIncome;

    bool operator==(const EmployerDetails&) const = default;
};

struct PartyDetails {
    std::string name;
    std::string street;
    std::string city;
    std::string state;
    std::string zipCode;
    std::string mailingStreet;
    std::string mailingCity;
    std::string mailingState;
    std::string mailingZipCode;
    std::string homePhone;
    std::string workPhone;
    std::string socialSecurityNumber;
    std::string countyOfResidence;
    std::string birthDate;
    std::string marriageDate;
    std::string driversLicenseNumber;
    std::array<EmployerDetails, 2> employers;
    std::string imputedIncome;
    std::string estimatedIncome;
    int incomeFromFinancialStatement = 0;
    int incomeFromOtherSources = 0;

    bool operator==(const PartyDetails&) const = default;
};

struct FormsInfo {
    // Program start: the noncustodial parent is the petitioner until a case is
    // reset or opened (then "C").
    std::string representedRole = "Petitioner";
    std::string petitionerParty = "NC";
    std::string lawyerName;
    std::string lawyerPin;
    std::string firmName;
    std::string firmStreet;
    std::string firmCity;
    std::string firmState;
    std::string firmZipCode;
    std::string firmPhone;
    std::string firmFax;
    std::string countyWhereFiling;
    std::string exhibitNumber;
    std::string docketNumber;
    std::string caseNotes;  // may hold line breaks
    std::string deviations;
    std::string requestedChildSupport;
    std::string worksheetDate;
    std::string dependents;
    std::array<std::string, 2> copyTo;
    std::array<std::string, 4> rememberedReserved;
    std::array<std::string, 2> caseReserved;
    // Fixed-layout lines, see ComposeQualifiedChildLine.
    std::vector<std::string> qualifiedDependentChildren;
    std::array<PartyDetails, 2> parties;  // indexed by Party

    PartyDetails& party(Party p) { return parties[Index(p)]; }
    const PartyDetails& party(Party p) const { return parties[Index(p)]; }

    bool operator==(const FormsInfo&) const = default;
};

}  // namespace qm
