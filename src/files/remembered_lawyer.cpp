#include "files/remembered_lawyer.h"

#include <array>
#include <utility>
#include <vector>

#include "text/data_folder.h"
#include "text/fixed_columns.h"
#include "text/file_replacement.h"

namespace qm {
namespace {

constexpr std::size_t kStartUpFileLines = 15;

template <typename Forms>
auto RememberedFields(Forms& f) {
    return std::array{&f.countyWhereFiling,     &f.lawyerName,           &f.firmName,
                      &f.firmStreet,            &f.firmCity,             &f.firmState,
                      &f.firmZipCode,           &f.firmPhone,            &f.rememberedReserved[0],
                      &f.rememberedReserved[1], &f.rememberedReserved[2], &f.rememberedReserved[3],
                      &f.lawyerPin,             &f.firmFax};
}
static_assert(std::tuple_size_v<decltype(RememberedFields(std::declval<FormsInfo&>()))> ==
              kRememberedValueCount);

// Writes over the file already there whatever the case of its name, so that
// a copied "QMKMEM.TXT" is not shadowed by a second file.
std::string PathForWriting(const std::string& dataPath) {
    if (auto existing = FindDataFile(dataPath, kRememberedFileName)) return *existing;
    return JoinDataPath(dataPath, kRememberedFileName);
}

}  // namespace

std::size_t LoadRememberedValues(FormsInfo& forms, const std::string& dataPath) {
    const auto path = FindDataFile(dataPath, kRememberedFileName);
    if (!path) return 0;
    const auto bytes = ReadFileBytes(*path);
    if (!bytes) return 0;
    const std::vector<std::string> lines = SplitLines(*bytes);
    const auto fields = RememberedFields(forms);
    std::size_t read = 0;
    // The blanks around a value are not part of it: a line of two blanks,
    // as the first start writes, is an empty value.
    for (; read < fields.size() && read < lines.size(); ++read) *fields[read] = TrimBlanks(lines[read]);
    return read;
}

void LoadRememberedValuesAtStartUp(FormsInfo& forms, const std::string& dataPath) {
    const std::size_t read = LoadRememberedValues(forms, dataPath);
    if (read == kRememberedValueCount) return;
    // A missing or short file is written anew with a line of two blanks for
    // each value it lacks; the values it had are kept, so that remembered
    // names survive a file of an earlier version.
    std::vector<std::string> lines(kStartUpFileLines, "  ");
    const auto fields = RememberedFields(std::as_const(forms));
    for (std::size_t i = 0; i < read; ++i) lines[i] = *fields[i];
    // Nothing to report when the data folder is read-only: the values simply
    // stay as they are.
    if (WriteFileReplacing(PathForWriting(dataPath), JoinCrLfLines(lines))) {
        // This start shows what the file now holds, as every later new case will.
        LoadRememberedValues(forms, dataPath);
    }
}

bool WriteRememberedFile(const FormsInfo& forms, const std::string& dataPath) {
    std::vector<std::string> lines;
    for (const std::string* value : RememberedFields(forms)) lines.push_back(*value);
    return WriteFileReplacing(PathForWriting(dataPath), JoinCrLfLines(lines));
}

bool RememberLawyerAndFirm(const FormsInfo& forms, const std::string& dataPath, Dialogs& dialogs) {
    if (!WriteRememberedFile(forms, dataPath)) {
        dialogs.ShowMessage("The lawyer and law firm information could not be saved.", {},
                            MessageIcon::Exclamation);
        return false;
    }
    dialogs.ShowMessage("The lawyer and law firm information has been saved.");
    return true;
}

}  // namespace qm
