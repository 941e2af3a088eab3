#include "calc/table_check.h"

#include <algorithm>
#include <array>

#include "calc/eic_table.h"
#include "calc/guideline_table.h"
#include "calc/school_surtax.h"
#include "calc/table_fields.h"

namespace qm {
namespace {

class ProblemList {
public:
    ProblemList(std::vector<TableProblem>& problems, std::string_view file) : problems_(problems), file_(file) {}

    void Add(int record, int column, std::string what) {
        problems_.push_back({file_, record, column, std::move(what)});
    }

private:
    std::vector<TableProblem>& problems_;
    std::string file_;
};

// A record the reader refused; the fields after it cannot be told apart, so
// the check of the table ends there.
void AddBadRecord(ProblemList& list, int record, const TableFieldFault& fault, std::size_t fieldsPerRecord) {
    list.Add(record, static_cast<int>(fault.field) + 1, DescribeFieldFault(fault, fieldsPerRecord));
}

void CheckGuidelineTable(std::string_view dataPath, const std::string& name, std::vector<TableProblem>& problems) {
    ProblemList list(problems, name);
    const TableFile table = LoadTableFile(dataPath, name);
    if (!table.bytes) return list.Add(0, 0, table.problem);

    TableFieldReader reader(*table.bytes);
    std::array<double, kGuidelineFieldsPerRecord> record{};
    double previousLimit = 0;
    for (int n = 1; n <= kGuidelineRecordCount; ++n) {
        const auto status = reader.ReadRecord(record);
        if (status == TableFieldReader::Status::End) {
            return list.Add(n, 0, "the table ends after " + std::to_string(n - 1) + " records; it must hold " +
                                      std::to_string(kGuidelineRecordCount));
        }
        if (status == TableFieldReader::Status::Bad) {
            return AddBadRecord(list, n, reader.fault(), kGuidelineFieldsPerRecord);
        }
        if (n > 1 && !(record[0] > previousLimit)) {
            list.Add(n, 1, "the limit " + TableNumberText(record[0]) + " is not above the previous record's " +
                               TableNumberText(previousLimit));
        }
        previousLimit = record[0];
        for (int column : ColumnsOutsidePercentageRange(record)) {
            list.Add(n, column, OutsidePercentageRange(record[static_cast<std::size_t>(column) - 1]));
        }
    }
    std::array<double, 1> beyond{};
    if (reader.ReadRecord(beyond) != TableFieldReader::Status::End) {
        list.Add(kGuidelineRecordCount + 1, 0,
                 "the table goes on after its " + std::to_string(kGuidelineRecordCount) +
                     " records; the rest is never read");
    }
}

void CheckEicTable(std::string_view dataPath, const std::string& name, double topLimit,
                   std::vector<TableProblem>& problems) {
    ProblemList list(problems, name);
    const TableFile table = LoadTableFile(dataPath, name);
    if (!table.bytes) return list.Add(0, 0, table.problem);

    TableFieldReader reader(*table.bytes);
    std::array<double, kEicFieldsPerRecord> record{};
    int count = 0;
    double previousBand = 0;
    double highestBand = 0;
    for (int n = 1;; ++n) {
        const auto status = reader.ReadRecord(record);
        if (status == TableFieldReader::Status::End) break;
        if (status == TableFieldReader::Status::Bad) {
            return AddBadRecord(list, n, reader.fault(), kEicFieldsPerRecord);
        }
        const double band = record[0];
        if (n > 1 && !(band > previousBand)) {
            list.Add(n, 1, "the band " + TableNumberText(band) + " is not above the previous record's " +
                               TableNumberText(previousBand));
        } else if (n > 1 && band - previousBand > kEicBandWidth) {
            // The lookup would give the incomes in between this band's credit.
            list.Add(n, 1, "the band " + TableNumberText(band) + " is more than 50 above the previous record's " +
                               TableNumberText(previousBand));
        }
        previousBand = band;
        highestBand = n == 1 ? band : std::max(highestBand, band);
        count = n;
    }
    if (count == 0) return list.Add(0, 0, "the table holds no records");
    if (highestBand + kEicBandWidth < topLimit) {
        list.Add(count + 1, 0,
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
    CheckEicTable(dataPath, kEicTableOther, kEicTopLimitOther, problems);
    CheckEicTable(dataPath, kEicTableJoint, kEicTopLimitJoint, problems);
    CheckSchoolDistrictList(dataPath, problems);
    return problems;
}

std::string DescribeTableProblem(const TableProblem& problem) {
    const std::string place = TablePlace(problem.record, problem.column);
    return problem.file + (place.empty() ? "" : ", " + place) + ": " + problem.what;
}

}  // namespace qm
