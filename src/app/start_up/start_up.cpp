#include "app/start_up/start_up.h"

#include <ctime>
#include <exception>
#include <filesystem>
#include <system_error>

#include "files/remembered_lawyer.h"
#include "text/fixed_columns.h"
#include "text/data_folder.h"
#include "app/session/session.h"

namespace qm {
namespace {

// Runs one start-up step; whatever goes wrong in it, the start-up goes on.
template <typename Step>
void Tolerated(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace

CalendarDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool OutOfDateWarningDue(CalendarDate today) { return today >= kOutOfDateFrom; }

std::string ReadDefaultLocation(const std::string& dataPath) {
    const auto path = FindDataFile(dataPath, kDefaultLocationFileName);
    if (!path) return {};
    const auto bytes = ReadFileBytes(*path);
    if (!bytes) return {};
    const auto lines = SplitLines(*bytes);
    return lines.empty() ? std::string() : std::string(TrimBlanks(lines.front()));
}

StartUpState RunStartUp(Session& session, Dialogs& dialogs, CalendarDate today) {
    StartUpState state;
    if (OutOfDateWarningDue(today)) {
        dialogs.ShowMessage(kOutOfDateWarning);
        state.outOfDateWarningShown = true;
    }
    // A new session holds the new-case defaults; the display starts empty.
    session.caseRecord = CaseRecord();
    session.display = MainDisplay();
    Tolerated([&] { LoadRememberedValuesAtStartUp(session.caseRecord.forms, session.dataPath); });
    // The minimum support of one child with no income, shown without a pass.
    session.display.supportAmountText = "$50.00";
    Tolerated([&] { state.filePanelFolder = ReadDefaultLocation(session.dataPath); });
    Tolerated([&] {
        std::error_code ignored;
        if (const auto stray = FindDataFile(session.dataPath, "calc.exe")) {
            std::filesystem::remove(*stray, ignored);
        }
    });
    return state;
}

}  // namespace qm
