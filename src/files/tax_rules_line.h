// The line of a client file that keeps the case's tax rule set. Every
// earlier version left it empty and read past it, so an empty line stands
// for the program's own rules and every older file opens as it always did;
// the 2004 law as published is written as the number 1, which a reader that
// takes the line as text or as a number alike accepts.
#pragma once

#include <string>
#include <string_view>

#include "case/tax_rule_set.h"

namespace qm {

std::string TaxRulesLineText(TaxRuleSet rules);

// Anything but the number 1 (an empty line, 0, a number some later rule set
// might use) reads as the program's own rules.
TaxRuleSet ReadTaxRulesLine(std::string_view line);

}  // namespace qm
