// Feeds arbitrary bytes to the data folder's table readers, as a clerk's
// damaged or foreign file would reach them: the number tables at both record
// widths, the percentage check, the fault messages and the school district
// lines must be read or refused without a crash or an out-of-bounds access.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/eic_table.h"
#include "calc/guideline_table.h"
#include "calc/school_surtax.h"
#include "calc/table_fields.h"
#include "text/data_folder.h"

namespace {

template <std::size_t Fields>
void ReadAllRecords(std::string_view bytes) {
    qm::TableFieldReader reader(bytes);
    std::array<double, Fields> record{};
    for (int n = 1;; ++n) {
        const auto status = reader.ReadRecord(record);
        if (status == qm::TableFieldReader::Status::End) return;
        if (status == qm::TableFieldReader::Status::Bad) {
            (void)qm::DescribeBadRecord(n, reader.fault(), Fields);
            return;
        }
        for (int column : qm::ColumnsOutsidePercentageRange(record)) {
            (void)qm::OutsidePercentageRange(record[static_cast<std::size_t>(column) - 1]);
        }
        (void)qm::TableNumberText(record[0]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAllRecords<qm::kGuidelineFieldsPerRecord>(bytes);
    ReadAllRecords<qm::kEicFieldsPerRecord>(bytes);
    for (const std::string& line : qm::SplitLines(bytes)) {
        (void)qm::CheckSchoolDistrictLine(line);
        (void)qm::SchoolSurtaxRate(line);
    }
    return 0;
}
