// The tax rules a calculation pass applies: every constant and rule choice
// of the federal, social security, Iowa, earned income credit and child care
// steps, held in one value. Each rule set is one instance; a further tax
// year is a further instance, not new branches in the steps.
#pragma once

#include "case/tax_rule_set.h"

namespace qm {

struct TaxRules {
    TaxRuleSet ruleSet = TaxRuleSet::Program;
};

// The program's own rules, unchanged from earlier versions.
const TaxRules& ProgramTaxRules();
// The 2004 federal and Iowa law as published.
const TaxRules& Law2004TaxRules();

const TaxRules& TaxRulesFor(TaxRuleSet ruleSet);

}  // namespace qm
