// The fixed texts of the Program Overrides and Additional Tax Credits &
// Surcharges windows: their explanations, help and the surtax list question.
#pragma once

namespace qm {

// The Program Overrides window's choice of the case's tax rules, and what the
// main screen shows beside the amount while the law's rules are chosen.
inline constexpr const char* kLawRulesCaption = "Compute taxes by the 2004 law as published";
// Shown on the main screen while MainDisplay::lawRulesNoticeVisible is set, which happens when the
// case's rule set is the 2004 law.
inline constexpr const char* kLawRulesNotice = "Taxes: 2004 law as published";

// Shown with the override that keeps spousal support entered under Other Deductions in taxable
// income. The text describes only the paying parent's side.
inline constexpr const char* kSpousalSupportExplanation =
    "This allows you to decide whether or not spousal support payments are automatically deducted "
    "when determining state and federal taxes.\n\n"
    "The program, by default, automatically lowers the taxable income by the amount of spousal "
    "support entered into the 'Other Deductions' category.\n\n"
    "If you check this box, any spousal support enterd into 'Other Deductions' will not be removed "
    "from taxable income.\n\n"
    "Note that this pertains only to those who pay spousal support and not to those who receive "
    "spousal support income.";

// Explains the override that stops the program from overwriting the entered child tax credit. The
// text says it also turns off the tax-dependent part of the "what if" analysis.
inline constexpr const char* kFreezeChildTaxCreditExplanation =
    "The Child Tax Credit is automatically calculated by the program.\n\n"
    "Checking the box prevents the program from overwriting what is entered. This will also turn "
    "off the part of the 'what if' analysis about the effect of claiming the children as tax "
    "dependents.\n\n"
    "If there are tax dependent children over age 17 or you entered other tax credits besides the "
    "Child Tax Credit, you will need to check this box to prevent the program from erasing the "
    "amount of tax credit you have entered.\n\n"
    "Click the Help! button to see more information about the Child Tax Credit.";

// Ends with a question, so it is suited to a yes/no dialogue whose answer decides whether
// kChildTaxCreditText is shown next.
inline constexpr const char* kAdditionalCreditsHelp =
    "In this area you can enter the description and totals of any additional Federal or State tax "
    "credits.  A tax credit is subtracted from the tax owed. An adjustment to income reduces the "
    "taxable income and should not be entered here.\n\n"
    "In these fields you need to put in the total child tax credit(s) such as up to $600 child tax "
    "credits that may be available.\n\n"
    "The $600 Child Tax Credit is now programmed automatically.  The Child Tax Credit will be "
    "applied to any dependents under age 17.   This is why you are asked if any dependents are "
    "aged 17 years or older.\n\n"
    "Maximum length of descriptions is 25 characters.\n\n"
    "You can now enter the school tax surcharge liability for each parent.\n\n"
    "Would you like the Federal IRS English version of the Child Tax Credit?";

// The phase-out thresholds and credit amounts are fixed text here; nothing in these files computes
// the credit from them.
inline constexpr const char* kChildTaxCreditText =
    "CHILD TAX CREDIT\n"
    "(HR 2014, The Taxpayer Relief Act of 1997)\n"
    "(HR 2015, the Balanced Budget Act of 1997)\n\n"
    "The Act provides taxpayers with a child tax credit for each qualifying child under 17 years "
    "of age. The credit began in 1998 at $400 per child and rose to $500 per child in 1999; later "
    "acts raised the maximum to $600 and then to $1,000 per qualifying child for 2003 and 2004. "
    "The credit is phased out by $50 for each $1,000 of modified adjusted gross income above "
    "$110,000 for married taxpayers filing jointly, $75,000 for single taxpayers and heads of "
    "household, and $55,000 for married taxpayers filing separately. The credit cannot be more "
    "than the taxpayer's tax liability.";

// The question that comes before viewing or editing the data folder's surtax list, which
// SchoolDistrictChoices reads.
inline constexpr const char* kSurtaxListQuestion =
    "Do you want to VIEW or CHANGE the School Surtax list (sorted by county)?";
// Title of the dialogue that asks kSurtaxListQuestion.
inline constexpr const char* kSurtaxListQuestionTitle = "Surtax Changes";

}  // namespace qm
