/*
 * Maps the tax rule set to its client-file line and back: Law2004 is written as the number 1, and
 * every other set as an empty line.
 */
#include "files/tax_rules_line.h"

#include "text/general_number.h"

namespace qm {
namespace {

constexpr int kLaw2004Number = 1;

}  // namespace

std::string TaxRulesLineText(TaxRuleSet rules) {
    return rules == TaxRuleSet::Law2004 ? GeneralNumberLine(kLaw2004Number) : std::string();
}

TaxRuleSet ReadTaxRulesLine(std::string_view line) {
    return ReadNumberLine(line) == kLaw2004Number ? TaxRuleSet::Law2004 : TaxRuleSet::Program;
}

}  // namespace qm
