// Feeds arbitrary bytes to the earned income credit lookup as a table of the
// data folder: below the first band, inside the table and past its end, for
// each number of children.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/eic_table.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string& folder = qm::fuzz::WriteFuzzFile(qm::kEicTableJoint, bytes);
    (void)qm::LookUpEicCredit(folder, qm::kEicTableJoint, 0.0, 0.0);
    (void)qm::LookUpEicCredit(folder, qm::kEicTableJoint, 12345.67, 1.0);
    (void)qm::LookUpEicCredit(folder, qm::kEicTableJoint, 1.0e9, 2.0);
    return 0;
}
