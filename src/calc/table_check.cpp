#include "calc/table_check.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "calc/eic_table.h"
#include "calc/guideline_table.h"
#include "calc/school_surtax.h"
#include "calc/table_fields.h"
#include "calc/tax_rules.h"

namespace qm {
namespace {

class ProblemList {
public:
    ProblemList(std::vector<TableProblem>& problems, std::string_view file) : problems_(problems), file_(file) {}

    const std::string& file() const { return file_; }
    void Add(int record, int column, std::string what) {
        problems_.push_back({file_, record, column, std::move(what)});
    }

private:
    std::vector<TableProblem>& problems_;
    std::string file_;
};

// A number table read record by record with the calculation's reader. A
// file that cannot be read, or a record the reader refuses, is listed and
// ends the walk: the fields after a bad one cannot be told apart.
template <std::size_t Fields>
class RecordWalk {
public:
    RecordWalk(std::string_view dataPath, ProblemList& list)
        : list_(list),
          table_(LoadTableFile(dataPath, list.file())),
          reader_(table_.bytes ? std::string_view(*table_.bytes) : std::string_view()) {
        if (!table_.bytes) list_.Add(0, 0, table_.problem);
    }

    // Reads the next record; false at the end of the table or when it could not be read.
    bool Next() {
        if (!table_.bytes || status_ != TableFieldReader::Status::Ok) return false;
        ++number_;
        status_ = reader_.ReadRecord(record_);
        if (status_ == TableFieldReader::Status::Bad) {
            const TableFieldFault& fault = reader_.fault();
            list_.Add(number_, static_cast<int>(fault.field) + 1, DescribeFieldFault(fault, Fields));
        }
        return status_ == TableFieldReader::Status::Ok;
    }

    // After Next gave false: whether the table ended cleanly.
    bool ended() const { return table_.bytes && status_ == TableFieldReader::Status::End; }
    // Whether anything but blank lines follows the last record read (false
    // when that record could not be read).
    bool moreFollows() {
        if (!table_.bytes || status_ != TableFieldReader::Status::Ok) return false;
        std::array<double, 1> field{};
        return reader_.ReadRecord(field) != TableFieldReader::Status::End;
    }

    int number() const { return number_; }
    const std::array<double, Fields>& record() const { return record_; }

private:
    ProblemList& list_;
    const TableFile table_;
    TableFieldReader reader_;
    TableFieldReader::Status status_ = TableFieldReader::Status::Ok;
    int number_ = 0;
    std::array<double, Fields> record_{};
};

// The first column of both number tables ascends record by record.
void CheckAscending(ProblemList& list, int record, const char* what, double value, double previous) {
    if (record > 1 && !(value > previous)) {
        list.Add(record, 1, std::string("the ") + what + " " + TableNumberText(value) +
                                " is not above the previous record's " + TableNumberText(previous));
    }
}

void CheckGuidelineTable(std::string_view dataPath, const std::string& name, std::vector<TableProblem>& problems) {
    ProblemList list(problems, name);
    RecordWalk<kGuidelineFieldsPerRecord> walk(dataPath, list);
    double previousLimit = 0;
    while (walk.number() < kGuidelineRecordCount && walk.Next()) {
        const auto& record = walk.record();
        CheckAscending(list, walk.number(), "limit", record[0], previousLimit);
        previousLimit = record[0];
        for (int column : ColumnsOutsidePercentageRange(record)) {
            list.Add(walk.number(), column, OutsidePercentageRange(record[static_cast<std::size_t>(column) - 1]));
        }
    }
    if (walk.ended()) {
        list.Add(walk.number(), 0, "the table ends after " + std::to_string(walk.number() - 1) +
                                       " records; it must hold " + std::to_string(kGuidelineRecordCount));
    } else if (walk.moreFollows()) {
        list.Add(kGuidelineRecordCount + 1, 0,
                 "the table goes on after its " + std::to_string(kGuidelineRecordCount) +
                     " records; the rest is never read");
    }
}

void CheckEicTable(std::string_view dataPath, const std::string& name, double topLimit,
                   std::vector<TableProblem>& problems) {
    ProblemList list(problems, name);
    RecordWalk<kEicFieldsPerRecord> walk(dataPath, list);
    double previousBand = 0;
    double highestBand = 0;
    while (walk.Next()) {
        const int n = walk.number();
        const double band = walk.record()[0];
        CheckAscending(list, n, "band", band, previousBand);
        if (n > 1 && band - previousBand > kEicBandWidth) {
            // The lookup would give the incomes in between this band's credit.
            list.Add(n, 1, "the band " + TableNumberText(band) + " is more than " + TableNumberText(kEicBandWidth) +
                               " above the previous record's " + TableNumberText(previousBand));
        }
        previousBand = band;
        highestBand = n == 1 ? band : std::max(highestBand, band);
    }
    if (!walk.ended()) return;
    const int records = walk.number() - 1;
    if (records == 0) return list.Add(0, 0, "the table holds no records");
    if (highestBand + kEicBandWidth < topLimit) {
        list.Add(records + 1, 0,
                 "the table ends with the band " + TableNumberText(highestBand) + "; earned incomes from " +
                     TableNumberText(highestBand + kEicBandWidth) + " up to " + TableNumberText(topLimit) +
                     " find no band and get no credit");
    }
}

void CheckSchoolDistrictList(std::string_view dataPath, std::vector<TableProblem>& problems) {
    ProblemList list(problems, kSchoolSurtaxListFile);
    const SchoolSurtaxListFile file = LoadSchoolSurtaxList(dataPath);
    if (!file.lines) return list.Add(0, 0, file.problem);
    if (file.lines->empty()) return list.Add(0, 0, "the list holds no districts");
    for (std::size_t i = 0; i < file.lines->size(); ++i) {
        if (const auto fault = CheckSchoolDistrictLine((*file.lines)[i])) {
            list.Add(static_cast<int>(i) + 1, fault->column, fault->what);
        }
    }
}

}  // namespace

std::vector<TableProblem> CheckTables(std::string_view dataPath) {
    std::vector<TableProblem> problems;
    for (int children = 1; children <= 5; ++children) {
        CheckGuidelineTable(dataPath, GuidelineTableName(children), problems);
    }
    // A table must hold the bands up to the limit above which no children get a credit.
    CheckEicTable(dataPath, kEicTableOther, ProgramTaxRules().eic.limit[2], problems);
    CheckEicTable(dataPath, kEicTableJoint, ProgramTaxRules().eic.limitJoint[2], problems);
    CheckSchoolDistrictList(dataPath, problems);
    return problems;
}

std::string DescribeTableProblem(const TableProblem& problem) {
    const std::string place = TablePlace(problem.record, problem.column);
    return problem.file + (place.empty() ? "" : ", " + place) + ": " + problem.what;
}

}  // namespace qm
