// Which tax rules a case is computed by: the program's own rules (the
// default, which every worksheet of earlier versions was made with) or the
// 2004 tax law as published.
#pragma once

namespace qm {

enum class TaxRuleSet { Program, Law2004 };

}  // namespace qm
