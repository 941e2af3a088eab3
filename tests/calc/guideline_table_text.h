// Guideline tables written by the tests: 60 records with limits 100, 200, ...
// 6000 and a cell value chosen per record and column.
#pragma once

#include <charconv>
#include <functional>
#include <string>

namespace qm::testing {

// cell(record 0..59, column 0..9) gives the percentage, written as the
// shortest text that reads back as the same number.
inline std::string GuidelineTableText(const std::function<double(int, int)>& cell, int records = 60) {
    std::string text;
    for (int r = 0; r < records; ++r) {
        text += std::to_string(100 * (r + 1));
        for (int c = 0; c < 10; ++c) {
            char number[32];
            text += ',' + std::string(number, std::to_chars(number, number + sizeof number, cell(r, c)).ptr);
        }
        text += "\r\n";
    }
    return text;
}

// Every record gives the same percentages: 10, 11, ... 19 by column.
inline std::string UniformGuidelineTable() {
    return GuidelineTableText([](int, int c) { return 10 + c; });
}

}  // namespace qm::testing
