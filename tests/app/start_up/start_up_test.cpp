/*
 * Checks the start-up sequence against a copy of the data folder: when the out-of-date warning is
 * due, the display a new case gets, how a missing remembered file is rebuilt, the default-location
 * file and the removal of a stray calculator file. Each test builds a fresh Session pointed at its
 * folder and a ScriptedDialogs that records messages. It then calls RunStartUp with a fixed day,
 * so the warning depends only on that argument. The last two tests show that a missing or
 * unreadable data folder never stops the start.
 */
#include "app/start_up/start_up.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "documents/missing_information.h"
#include "files/remembered_lawyer.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "app/session/session.h"

namespace qm {
namespace {

// A day well before the cutoff, so the out-of-date message never adds to the recorded dialogs.
constexpr CalendarDate kIn2004{2004, 6, 1};

// The boundary pairs the last day before the cutoff with the cutoff itself, and any later day
// stays due.
TEST(StartUp, OutOfDateFromTheFirstOfFebruary2005) {
    EXPECT_FALSE(OutOfDateWarningDue({2004, 12, 31}));
    EXPECT_FALSE(OutOfDateWarningDue({2005, 1, 31}));
    EXPECT_TRUE(OutOfDateWarningDue({2005, 2, 1}));
    EXPECT_TRUE(OutOfDateWarningDue({2025, 1, 1}));
}

TEST(StartUp, WarningShownOnlyWhenDue) {
    testing::DataFolderCopy data;
    // Each round needs its own Session and dialogs, so the message count of one day cannot carry
    // into the next.
    for (const auto& [today, shown] : {std::pair{CalendarDate{2005, 1, 31}, false},
                                       std::pair{CalendarDate{2005, 2, 1}, true}}) {
        Session session;
        session.dataPath = data.str();
        testing::ScriptedDialogs dialogs;
        EXPECT_EQ(RunStartUp(session, dialogs, today).outOfDateWarningShown, shown);
        EXPECT_EQ(dialogs.messages().size(), shown ? 1u : 0u);
    }
}

TEST(StartUp, NewCaseShowsFiftyDollarsWithoutAPass) {
    testing::DataFolderCopy data;
    Session session;
    session.dataPath = data.str();
    testing::ScriptedDialogs dialogs;
    RunStartUp(session, dialogs, kIn2004);
    // The minimum text is shown although no calculation pass ran, which is why guidelineSupport
    // stays unset; the custodial parent starts with the head-of-household filing status.
    EXPECT_EQ(session.display.supportAmountText, "$50.00");
    EXPECT_FALSE(session.results.guidelineSupport.isSet());  // no pass ran
    EXPECT_EQ(session.caseRecord.parent(Party::C).filingStatus, "Head of House");
}

TEST(StartUp, MissingRememberedFileIsCreated) {
    testing::DataFolderCopy data;
    std::filesystem::remove(data.file("qmkmem.txt"));
    Session session;
    session.dataPath = data.str();
    testing::ScriptedDialogs dialogs;
    RunStartUp(session, dialogs, kIn2004);
    // The rebuilt file holds 15 lines, each two blanks ended by CRLF.
    EXPECT_EQ(data.read("qmkmem.txt"), [] {
        std::string lines;
        for (int i = 0; i < 15; ++i) lines += "  \r\n";
        return lines;
    }());
    // Its lines of blanks read as empty values, which the missing-information
    // report names.
    EXPECT_EQ(session.caseRecord.forms.lawyerName, "");
    EXPECT_EQ(session.caseRecord.forms.countyWhereFiling, "");
    EXPECT_EQ(session.caseRecord.forms.firmFax, "");
    const std::string report = BuildMissingInformationReport(session.caseRecord, session.results).text;
    EXPECT_NE(report.find("The law firm name is missing\n"), std::string::npos) << report;
}

TEST(StartUp, DefaultLocationFileAndStrayCalculator) {
    testing::DataFolderCopy data;
    // Only the first line of the location file becomes the file panel folder; the second line is
    // ignored.
    data.write("qmk2004f.ini", "/home/lawyer/cases\r\nsecond line\r\n");
    data.write("calc.exe", "MZ");
    Session session;
    session.dataPath = data.str();
    testing::ScriptedDialogs dialogs;
    const StartUpState state = RunStartUp(session, dialogs, kIn2004);
    EXPECT_EQ(state.filePanelFolder, "/home/lawyer/cases");
    // A file named calc.exe in the data folder is deleted at start-up.
    EXPECT_FALSE(std::filesystem::exists(data.file("calc.exe")));
}

TEST(StartUp, UnreadableFilesNeverStopTheStart) {
    // Folders in place of the three files make every read or delete fail, and the calc.exe folder
    // is not empty.
    testing::TempFolder data;  // no tables, and folders where files should be
    std::filesystem::create_directory(data.path() / "qmk2004f.ini");
    std::filesystem::create_directory(data.path() / "qmkmem.txt");
    std::filesystem::create_directory(data.path() / "calc.exe");
    std::filesystem::create_directory(data.path() / "calc.exe" / "inside");
    Session session;
    session.dataPath = data.str();
    testing::ScriptedDialogs dialogs;
    const StartUpState state = RunStartUp(session, dialogs, kIn2004);
    // The unreadable location file leaves no panel folder, yet the display still gets its minimum
    // amount.
    EXPECT_EQ(state.filePanelFolder, "");
    EXPECT_EQ(session.display.supportAmountText, "$50.00");
}

TEST(StartUp, DataFolderThatDoesNotExist) {
    Session session;
    session.dataPath = "/nonexistent/quillmark/data";
    testing::ScriptedDialogs dialogs;
    const StartUpState state = RunStartUp(session, dialogs, kIn2004);
    // A folder that does not exist gives the same result as an unreadable one.
    EXPECT_EQ(state.filePanelFolder, "");
    EXPECT_EQ(session.display.supportAmountText, "$50.00");
}

}  // namespace
}  // namespace qm
