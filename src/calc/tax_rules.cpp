#include "calc/tax_rules.h"

namespace qm {

const TaxRules& ProgramTaxRules() {
    static const TaxRules rules{TaxRuleSet::Program};
    return rules;
}

// For now the law set computes like the program's set.
const TaxRules& Law2004TaxRules() {
    static const TaxRules rules{TaxRuleSet::Law2004};
    return rules;
}

const TaxRules& TaxRulesFor(TaxRuleSet ruleSet) {
    return ruleSet == TaxRuleSet::Law2004 ? Law2004TaxRules() : ProgramTaxRules();
}

}  // namespace qm
