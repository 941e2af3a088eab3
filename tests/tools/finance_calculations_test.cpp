// The calculations' dialogues, answered by scripted input boxes.
#include "tools/finance_calculations.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/scripted_dialogs.h"

namespace qm::finance {
namespace {

using qm::testing::ScriptedDialogs;

// Dialogs answering OK to the explanation, then the given texts and yes/no
// answers in order.
ScriptedDialogs Answering(std::initializer_list<std::string> texts, std::initializer_list<bool> yesNo) {
    // The first yes/no answer goes to the okcancel explanation, which shares the yes/no queue with
    // later questions. A false here would end the calculation before any prompt.
    ScriptedDialogs dialogs;
    dialogs.yesNoAnswers.push_back(true);  // the explanation's OK
    for (const auto& t : texts) dialogs.textAnswers.push_back(t);
    for (bool b : yesNo) dialogs.yesNoAnswers.push_back(b);
    return dialogs;
}

// Keeps only the "text" entries of shown. The comparisons then list the input prompts in order,
// without the explanation, questions or messages between them.
std::vector<std::string> Prompts(const ScriptedDialogs& dialogs) {
    std::vector<std::string> prompts;
    for (const auto& s : dialogs.shown) {
        if (s.kind == "text") prompts.push_back(s.text);
    }
    return prompts;
}

// Returns a placeholder instead of calling back() on an empty list. A calculation that shows no
// message then fails on a readable comparison.
std::string LastMessage(const ScriptedDialogs& dialogs) {
    const auto messages = dialogs.messages();
    return messages.empty() ? std::string("(no message)") : messages.back();
}

// A leftover answer means the calculation asked fewer questions than scripted, which checking the
// result alone would miss.
void ExpectAllAnswersUsed(const ScriptedDialogs& dialogs) {
    EXPECT_TRUE(dialogs.textAnswers.empty()) << dialogs.textAnswers.size() << " text answers left";
    EXPECT_TRUE(dialogs.yesNoAnswers.empty()) << dialogs.yesNoAnswers.size() << " yes/no answers left";
}

// ---- Monthly payment -------------------------------------------------------

TEST(MonthlyPaymentTest, SummaryAndTableOfTheOneYearLoan) {
    // The two yes answers are the end-of-month timing question and the breakdown question. The
    // second yes is what makes FindMonthlyPayment return the table.
    auto dialogs = Answering({"10000", "12", "12"}, {true, true});
    const auto table = FindMonthlyPayment(dialogs);
    ExpectAllAnswersUsed(dialogs);

    // Expected order: the explanation at 0, the three text prompts at 1 to 3, the timing question
    // at 4 and the summary at 5.
    ASSERT_GE(dialogs.shown.size(), 6u);
    EXPECT_EQ(dialogs.shown[0].kind, "okcancel");
    EXPECT_EQ(dialogs.shown[0].title, "Finance Calculator");
    EXPECT_EQ(dialogs.shown[0].text.substr(0, 37), "FIND THE MONTHLY PAYMENT FOR A DEBT\n\n");
    EXPECT_EQ(Prompts(dialogs),
              (std::vector<std::string>{"How much is the debt or loan?",
                                        "What is the annual percentage rate? \n\nIf 10% then enter 10.",
                                        "How many monthly payments will be made?"}));
    EXPECT_EQ(dialogs.shown[4].text, "Will payments be made at the end of month?");
    EXPECT_EQ(dialogs.shown[5].kind, "yesno");
    // Total interest is 12 × 888.487886783417 − 10000 = 661.85, and the total of payments is 10000
    // + 661.85 = 10,661.85.
    EXPECT_EQ(dialogs.shown[5].text,
              "Amount of Debt or Loan\t10,000.00\n"
              "Annual interest rate\t\t12%\n"
              "Number of monthly payments\t12\n"
              "Payment type\t\tEnding Period\n\n"
              "RESULTS\n\n"
              "The monthly payment is \t888.49 \n"
              "Total interest on debt is \t661.85 \n"
              "The total of all payments is \t10,661.85 \n\n"
              "Would you like a breakdown of the principal and interest per period?");
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->size(), 12u);
    EXPECT_EQ(table->front(), "    1/1    888.49     788.49     100.00");
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST(MonthlyPaymentTest, PaymentsAtTheBeginning) {
    // No to timing means beginning-of-period payments. No to the breakdown returns no table, so
    // the summary stays the last dialog shown.
    auto dialogs = Answering({"10000", "12", "12"}, {false, false});
    EXPECT_FALSE(FindMonthlyPayment(dialogs).has_value());
    const std::string& summary = dialogs.shown.back().text;
    EXPECT_NE(summary.find("Payment type\t\tBeginning Period\n"), std::string::npos);
    EXPECT_NE(summary.find("The monthly payment is \t879.69 \n"), std::string::npos);
    EXPECT_NE(summary.find("Total interest on debt is \t556.29 \n"), std::string::npos);
}

struct RateEntryCase {
    const char* typed;
    const char* shownRate;
    const char* payment;
};

// The cases fix how a rate entry is read. "12" and "0.12" both mean 12%, and "1" means 100% rather
// than 1%. A trailing percent sign, as in "0.5%", keeps 0.5 as a percent.
TEST(MonthlyPaymentTest, RateEntries) {
    // Payments on 10,000 over 12 months computed with LibreOffice Calc 7.4:
    // =PMT(0.12/12;12;10000) = -888.487886783417, =PMT(1/12;12;10000) =
    // -1349.95769882831, =PMT(0;12;10000) = -833.333333333333,
    // =PMT(0.005/12;12;10000) = -835.59200147276, =PMT(0.0725/12;12;10000) =
    // -866.420388003545.
    const RateEntryCase cases[] = {
        {"12", "12%", "888.49"},     {"0.12", "12%", "888.49"},   {" 12 %", "12%", "888.49"},
        {"1", "100%", "1,349.96"},   {"0", "0%", "833.33"},       {"0.5%", "0.5%", "835.59"},
        {"7.25", "7.25%", "866.42"},
    };
    for (const auto& c : cases) {
        // Yes to end-of-month timing and no to the table, so the summary checked below is the last
        // dialog.
        auto dialogs = Answering({"10000", c.typed, "12"}, {true, false});
        FindMonthlyPayment(dialogs);
        const std::string& summary = dialogs.shown.back().text;
        EXPECT_NE(summary.find(std::string("Annual interest rate\t\t") + c.shownRate + "\n"),
                  std::string::npos)
            << c.typed << "\n" << summary;
        EXPECT_NE(summary.find(std::string("The monthly payment is \t") + c.payment + " \n"),
                  std::string::npos)
            << c.typed << "\n" << summary;
    }
}

// 800 months is within the 1,200-month limit, so the calculation runs. The table is still cut to
// 720 lines, with one message saying so.
TEST(MonthlyPaymentTest, LongLoansShowSixtyYearsOfTable) {
    auto dialogs = Answering({"10000", "12", "800"}, {true, true});
    const auto table = FindMonthlyPayment(dialogs);
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{
                  "This program can only display up to 60 years (720 monthly periods)."});
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->size(), 720u);
}

// Only the explanation's answer is scripted, and false cancels it. A single shown dialog proves no
// prompt followed.
TEST(MonthlyPaymentTest, CancelAtTheExplanationAsksNothing) {
    ScriptedDialogs dialogs;
    dialogs.yesNoAnswers.push_back(false);
    EXPECT_FALSE(FindMonthlyPayment(dialogs).has_value());
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

// "1" followed by 200 zeros; used as both debt and rate, it drives the payment past any finite
// double.
const std::string kHuge = "1" + std::string(200, '0');

struct BadEntryCase {
    std::vector<std::string> answers;  // debt, rate, months
    const char* message;
};

// Each case scripts answers only up to the first bad one. "abc" and "10,00" are read as zero, and
// zero ends the calculation like Cancel does.
TEST(MonthlyPaymentTest, BadEntriesEndTheCalculationWithAMessage) {
    const char* cancelled = "Calculation Cancelled";
    const BadEntryCase cases[] = {
        {{""}, cancelled},                 // Cancel
        {{"0"}, cancelled},                // zero cancels
        {{"abc"}, cancelled},              // no leading number: zero
        {{"10,00"}, cancelled},            // not a thousands separator
        {{"10000", ""}, cancelled},        // an empty rate is no number
        {{"10000", "ten"}, cancelled},
        {{"10000", "12", "0"}, cancelled},
        {{"-10000"}, "Negative numbers cannot be used in this calculation."},
        {{"10000", "-5"}, "Negative numbers cannot be used in this calculation."},
        {{"10000", "12", "-12"}, "Negative numbers cannot be used in this calculation."},
        // 600 years of months, and half a payment
        {{"10000", "12", "7200"},
         "The number of months must be a whole number from 1 to 1,200 (100 years)."},
        {{"10000", "12", "12.5"},
         "The number of months must be a whole number from 1 to 1,200 (100 years)."},
        // A debt and rate so high that the payment is beyond any number
        {{kHuge, kHuge, "12"}, cancelled},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.yesNoAnswers.push_back(true);
        for (const auto& a : c.answers) dialogs.textAnswers.push_back(a);
        // Only three-answer cases that expect a cancellation may reach the timing question, so
        // only they get a yes for it. The month-range cases stop with their own message.
        if (c.answers.size() == 3 && std::string(c.message) == cancelled) {
            dialogs.yesNoAnswers.push_back(true);  // the timing question, if it comes
        }
        EXPECT_FALSE(FindMonthlyPayment(dialogs).has_value());
        // Exactly one message, the failure itself: nothing further is shown after a bad entry.
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>{c.message}) << c.answers.back();
        EXPECT_TRUE(dialogs.textAnswers.empty()) << c.answers.back();
    }
}

TEST(MonthlyPaymentTest, TypedDecorationsAreRead) {
    // The dollar sign and the thousands separator are dropped when reading. The summary shows the
    // amount in its own format, not as typed.
    auto dialogs = Answering({"$10,000.00", "12", "12"}, {true, false});
    FindMonthlyPayment(dialogs);
    EXPECT_NE(dialogs.shown.back().text.find("The monthly payment is \t888.49 \n"), std::string::npos);
    EXPECT_NE(dialogs.shown.back().text.find("Amount of Debt or Loan\t10,000.00\n"), std::string::npos);
}

// ---- Months to repay -------------------------------------------------------

TEST(MonthsToRepayTest, RaisesPartMonthsToTheNextWholeMonth) {
    // 1,000 at 1% a month paid off by 100 a month takes about 10.59 periods by NPER, which is
    // reported as 11 months.
    auto dialogs = Answering({"1,000", "12", "100"}, {true});
    FindMonthsToRepay(dialogs);
    ExpectAllAnswersUsed(dialogs);
    EXPECT_EQ(Prompts(dialogs),
              (std::vector<std::string>{
                  "How much is the debt or loan?",
                  "What is the annual percentage rate of the debt or loan? If 10% then enter 10.",
                  "How much will be paid each month?"}));
    EXPECT_EQ(dialogs.shown[4].text, "Will payments be made at the end of each month?");
    EXPECT_EQ(LastMessage(dialogs), "It will take 11 months to pay off this debt or loan.");
}

TEST(MonthsToRepayTest, ExactPaymentNeedsNoExtraMonth) {
    // This is the exact payment of the one-year loan, so the answer must stay at 12 months, not
    // rise to 13.
    auto dialogs = Answering({"10000", "12", "888.487886783417"}, {true});
    FindMonthsToRepay(dialogs);
    EXPECT_EQ(LastMessage(dialogs), "It will take 12 months to pay off this debt or loan.");
}

TEST(MonthsToRepayTest, FailuresAndZeroEntriesAreCancelled) {
    // 10 a month only covers the 1% monthly interest on 1,000, so no term exists. A zero rate
    // cancels in this calculation even though PeriodsToRepay handles it.
    const std::vector<std::vector<std::string>> cases = {
        {"1000", "12", "10"},  // only the interest is paid
        {"1000", "0", "100"},  // zero rate cancels here
        {"1000", "12", ""},
        {"1000", "12", "1OO"},
    };
    for (const auto& answers : cases) {
        ScriptedDialogs dialogs;
        // The second yes covers the timing question in case it is reached. The queues are not
        // checked here because earlier failures leave it unused.
        dialogs.yesNoAnswers = {true, true};
        for (const auto& a : answers) dialogs.textAnswers.push_back(a);
        FindMonthsToRepay(dialogs);
        // This calculation's message is spelled "Calculation cancelled", unlike the monthly
        // payment's "Calculation Cancelled". The tests compare exact text.
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Calculation cancelled"})
            << answers[1] << " " << answers.back();
    }
}

// ---- Interest owed ---------------------------------------------------------

TEST(InterestOwedTest, TotalOfTheOneYearLoan) {
    // 661.85 is the CUMIPMT total for the same one-year loan as in the monthly payment test.
    auto dialogs = Answering({"10000", "12", "12"}, {true});
    FindInterestOwed(dialogs);
    ExpectAllAnswersUsed(dialogs);
    EXPECT_EQ(Prompts(dialogs), (std::vector<std::string>{"How much is the debt or loan?",
                                                          "What is the annual percentage rate?\nIf 10% then enter 10.",
                                                          "How many monthly payments?"}));
    EXPECT_EQ(dialogs.shown[4].text, "Will payments be made at end of the month?");
    EXPECT_EQ(LastMessage(dialogs), "There is a total of 661.85 in interest for this debt or loan.");
}

TEST(InterestOwedTest, ZeroRateCancels) {
    // Nothing is scripted after the rate, so a zero rate must end the calculation before the
    // months prompt and the timing question.
    auto dialogs = Answering({"10000", "0"}, {});
    FindInterestOwed(dialogs);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Calculation cancelled"});
}

// ---- Interest rate ---------------------------------------------------------

TEST(InterestRateTest, RateBehindTheOneYearLoan) {
    // The rounded payment 888.49 on 10,000 over 12 months leads back to 12.00 percent at two
    // decimals.
    auto dialogs = Answering({"10000", "888.49", "12"}, {true});
    FindInterestRate(dialogs);
    ExpectAllAnswersUsed(dialogs);
    EXPECT_EQ(dialogs.shown[0].text.substr(0, 20), "INTEREST ON A DEBT\n\n");
    EXPECT_EQ(Prompts(dialogs), (std::vector<std::string>{"How much is the debt?",
                                                          "What is the monthly payment?",
                                                          "How many monthly payments will be made?"}));
    EXPECT_EQ(dialogs.shown[4].text, "Are payments at the end of the month?");
    EXPECT_EQ(LastMessage(dialogs), "The interest rate is 12.00 percent.");
}

// 100 × 12 = 1,200 is below the 1,300 debt, so the calculation refuses before the timing question.
// Five shown dialogs are expected: the explanation, three prompts and the message.
TEST(InterestRateTest, PaymentsBelowTheDebtAreRefusedBeforeTheTimingQuestion) {
    auto dialogs = Answering({"1300", "100", "12"}, {});
    FindInterestRate(dialogs);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Payments are less than loan amount"});
    EXPECT_EQ(dialogs.shown.size(), 5u);

    // Payments of exactly 1,200 on 1,200 are accepted and give 0.00 percent.
    auto exact = Answering({"1200", "100", "12"}, {true});
    FindInterestRate(exact);
    EXPECT_EQ(LastMessage(exact), "The interest rate is 0.00 percent.");
}

TEST(InterestRateTest, FailuresCarryTheirNumber) {
    struct Case {
        std::vector<std::string> answers;
        std::vector<bool> yesNo;
        const char* message;
    };
    // Each failure here appends a number to "Calculation cancelled". The tests fix 0 for a zero or
    // empty entry, 13 for "12x", and 5 when no rate fits.
    const Case cases[] = {
        {{"0"}, {}, "Calculation cancelled 0"},
        {{"1000", ""}, {}, "Calculation cancelled 0"},
        {{"1000", "12x"}, {}, "Calculation cancelled 13"},
        // Paid at the beginning, 1,200 twice is more than 1,000 at any rate.
        {{"1000", "1200", "2"}, {false}, "Calculation cancelled 5"},
        {{"-1000"}, {}, "Negative numbers cannot be used in this calculation."},
    };
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.yesNoAnswers.push_back(true);
        for (const auto& a : c.answers) dialogs.textAnswers.push_back(a);
        for (bool b : c.yesNo) dialogs.yesNoAnswers.push_back(b);
        FindInterestRate(dialogs);
        EXPECT_EQ(dialogs.messages(), std::vector<std::string>{c.message}) << c.answers.back();
    }
}

// ---- Future value ----------------------------------------------------------

TEST(FutureValueTest, SavingsWithAndWithoutAStartingBalance) {
    // A starting balance of "0" is accepted here, unlike zero entries elsewhere. 16,387.93 is the
    // FV of 120 deposits of 100 at 0.5% a month.
    auto dialogs = Answering({"100", "6", "120", "0"}, {true});
    FindFutureValue(dialogs);
    ExpectAllAnswersUsed(dialogs);
    EXPECT_EQ(Prompts(dialogs),
              (std::vector<std::string>{"How much do you plan to save each month?",
                                        "Enter the expected interest annual percentage rate.",
                                        "For how many months do you expect to save?",
                                        "How much is in this savings account now?"}));
    EXPECT_EQ(dialogs.shown[4].text, "Will payments be made at the end of the month?");
    EXPECT_EQ(LastMessage(dialogs), "This savings will be worth 16,387.93.");

    // No to timing means deposits at the beginning, and "5,000" is read as 5000. 25,566.86 matches
    // the spreadsheet's FV.
    auto withBalance = Answering({"100", "6", "120", "5,000"}, {false});
    FindFutureValue(withBalance);
    EXPECT_EQ(LastMessage(withBalance), "This savings will be worth 25,566.86.");
}

TEST(FutureValueTest, AnEmptyBalanceFails) {
    // An empty starting balance cancels, even though a typed zero is accepted.
    auto dialogs = Answering({"100", "6", "120", ""}, {true});
    FindFutureValue(dialogs);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Calculation cancelled"});
}

// ---- Depreciation ----------------------------------------------------------

TEST(DepreciationTest, FiveYearAssetInItsFirstYear) {
    // Depreciation asks no yes/no question after the explanation. A 60-month life is five years,
    // so the year prompt states 1 to 5. Cost and salvage are echoed as typed, "10,000" and "1000".
    // Year 1 figures: DDB 10000 × 2/5 = 4000, SLN (10000 − 1000) / 5 = 1800, SYD 9000 × 5/15 =
    // 3000.
    auto dialogs = Answering({"10,000", "1000", "60", "1"}, {});
    FindDepreciation(dialogs);
    ExpectAllAnswersUsed(dialogs);
    EXPECT_EQ(Prompts(dialogs),
              (std::vector<std::string>{
                  "What's the initial cost of the asset?", "Enter the asset's value at end of its life.",
                  "What's the asset's useful life in months?",
                  "Enter year for depreciation calculation.\n\n"
                  "You must enter at least 1 but not more than 5 years."}));
    EXPECT_EQ(LastMessage(dialogs),
              "Depreciation of Assets\n\n"
              "Initial Cost:           10,000 \n"
              "End of life value:    1000 \n"
              "Useful life (months): 60 \n\n"
              "Double declining balance method for year 1 is  $4,000.00.\n\n"
              "Straight line depreciation is $1,800.00 per year.\n\n"
              "Sum-of-years depreciation for year 1 is $3,000.00.");
}

TEST(DepreciationTest, ShortLivesAreAskedAgainUntilAYear) {
    // Each "6" is under a year and brings a message, then the life is asked again while cost and
    // salvage are kept.
    auto dialogs = Answering({"10000", "1000", "6", "6", "30", "3"}, {});
    FindDepreciation(dialogs);
    ExpectAllAnswersUsed(dialogs);
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], "Asset life must be a year or more.");
    EXPECT_EQ(messages[1], "Asset life must be a year or more.");
    // 30 months are three years.
    EXPECT_NE(messages[2].find("Straight line depreciation is $3,000.00 per year."), std::string::npos);
}

TEST(DepreciationTest, YearsOutsideTheLifeAreAskedAgain) {
    // 0 and 9 are outside 1 to 5 and are asked again. Year 2 DDB is (10000 − 4000) × 2/5 = 2400.
    auto dialogs = Answering({"10000", "1000", "60", "0", "9", "2"}, {});
    FindDepreciation(dialogs);
    ExpectAllAnswersUsed(dialogs);
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], "You must enter at least 1 but not more than 5 years.");
    EXPECT_EQ(messages[1], "You must enter at least 1 but not more than 5 years.");
    EXPECT_NE(messages[2].find("Double declining balance method for year 2 is  $2,400.00."),
              std::string::npos);
}

TEST(DepreciationTest, CancelEndsEveryQuestion) {
    // An empty or unreadable answer cancels, even at the year question. There, out-of-range
    // numbers are asked again instead.
    const std::vector<std::vector<std::string>> cases = {
        {""},                          // cost
        {"10000", ""},                 // salvage: an empty answer is no number
        {"10000", "1000", "6", ""},    // Cancel while the life is asked again
        {"10000", "1000", "60", ""},   // Cancel at the year
        {"10000", "1000", "60", "x"},
    };
    for (const auto& answers : cases) {
        ScriptedDialogs dialogs;
        dialogs.yesNoAnswers.push_back(true);
        for (const auto& a : answers) dialogs.textAnswers.push_back(a);
        FindDepreciation(dialogs);
        EXPECT_EQ(LastMessage(dialogs), "Calculation cancelled") << answers.size();
        EXPECT_TRUE(dialogs.textAnswers.empty());
    }
}

TEST(DepreciationTest, NonsenseAssetsGetAClearMessage) {
    // A salvage above the cost ends the calculation after two prompts, with its own message.
    auto above = Answering({"10000", "12000"}, {});
    FindDepreciation(above);
    EXPECT_EQ(above.messages(),
              std::vector<std::string>{"The value at end of life cannot be more than the initial cost."});

    auto negative = Answering({"10000", "-500"}, {});
    FindDepreciation(negative);
    EXPECT_EQ(negative.messages(),
              std::vector<std::string>{"Negative numbers cannot be used in this calculation."});

    // 7200 months is over the limit, so the life is asked again and 120 months (10 years) is
    // accepted. Year 1 then completes, which ExpectAllAnswersUsed confirms.
    auto tooLong = Answering({"10000", "1000", "7200", "120", "1"}, {});
    FindDepreciation(tooLong);
    ExpectAllAnswersUsed(tooLong);
    EXPECT_EQ(tooLong.messages().front(), "Asset life cannot be more than 1,200 months (100 years).");
}

}  // namespace
}  // namespace qm::finance
