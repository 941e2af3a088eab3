#include "calc/eic_table.h"

namespace qm {

std::optional<double> EicTableCredit(const NumericTable& table, double earned, double eicChildren) {
    constexpr double kBandWidth = 50.0;
    for (const std::vector<double>& record : table.records) {
        if (record[0] + kBandWidth > earned) {
            const std::size_t column = eicChildren > 1 ? 3 : (eicChildren == 1 ? 2 : 1);
            return record[column];
        }
    }
    return std::nullopt;
}

}  // namespace qm
