// The published 2004 test vectors (tests/calc/data/tax_law_2004_vectors.csv):
// one row per vector with its id, its inputs as "name=value; ..." text and
// the expected figure as printed.
#pragma once

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace qm::testing {

struct LawVector {
    std::string id;
    std::string inputs;
    std::string expected;
};

// Reads the quoted comma-separated file (fields may hold commas, doubled
// quotes and line ends) and keeps the rows whose id is `family`, a dash and
// a number.
inline std::vector<LawVector> LawVectors(const std::string& family) {
    std::ifstream in(std::string(QM_TEST_SOURCE_DIR) + "/tests/calc/data/tax_law_2004_vectors.csv",
                     std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();

    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            rows.back().push_back(std::move(field));
            field.clear();
            rows.emplace_back();
        } else if (c != '\r') {
            field += c;
        }
    }
    std::vector<LawVector> vectors;
    for (const auto& row : rows) {
        // id, year, topic, inputs, expected, ...
        const std::string& id = row.empty() ? family : row[0];
        const bool inFamily = id.size() > family.size() + 1 && id.rfind(family + "-", 0) == 0 &&
                              std::isdigit(static_cast<unsigned char>(id[family.size() + 1]));
        if (row.size() >= 5 && inFamily) {
            vectors.push_back({row[0], row[3], row[4]});
        }
    }
    return vectors;
}

// "a=1; b=Joint" as a map of names to values.
inline std::map<std::string, std::string> NamedInputs(const std::string& inputs) {
    std::map<std::string, std::string> named;
    std::stringstream parts(inputs);
    std::string part;
    while (std::getline(parts, part, ';')) {
        const auto eq = part.find('=');
        if (eq == std::string::npos) continue;
        auto trim = [](std::string s) {
            s.erase(0, s.find_first_not_of(' '));
            s.erase(s.find_last_not_of(' ') + 1);
            return s;
        };
        named[trim(part.substr(0, eq))] = trim(part.substr(eq + 1));
    }
    return named;
}

// The numbers of a text in order, thousands separators removed.
inline std::vector<double> NumbersIn(const std::string& text) {
    static const std::regex number(R"(\d[\d,]*(\.\d+)?)");
    std::vector<double> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        std::string digits = it->str();
        std::erase(digits, ',');
        numbers.push_back(std::stod(digits));
    }
    return numbers;
}

inline std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += (text.empty() ? "" : " ") + id;
    return text;
}

}  // namespace qm::testing
