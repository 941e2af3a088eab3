/*
 * Reads the school district list and derives a district's surtax rate from the two characters
 * before a final "%". CheckSchoolDistrictLine makes the same two-character cut as SchoolSurtaxRate
 * but requires a blank or digit followed by a digit. Positions are counted in UTF-8 characters,
 * not bytes, for both the cut and the reported fault column.
 */
#include "calc/school_surtax.h"

#include <optional>

#include "text/amount_text.h"
#include "text/data_folder.h"

namespace qm {
namespace {

// Start of the character `count` characters before `end`, stepping over
// UTF-8 continuation bytes so a district name with accents is cut whole.
std::size_t CharactersBack(std::string_view text, std::size_t end, int count) {
    std::size_t pos = end;
    while (count > 0 && pos > 0) {
        --pos;
        while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
        --count;
    }
    return pos;
}

// 1-based character number of the byte at `pos` (UTF-8).
int CharacterNumber(std::string_view text, std::size_t pos) {
    int number = 1;
    for (std::size_t i = 0; i < pos && i < text.size(); ++i) {
        // Example: in "é%" the "é" takes two bytes, so the "%" at byte 2 is character 2.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++number;
    }
    return number;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

SchoolSurtaxListFile LoadSchoolSurtaxList(std::string_view dataPath) {
    SchoolSurtaxListFile list;
    const std::optional<std::string> path = FindDataFile(dataPath, kSchoolSurtaxListFile);
    if (!path) {
        list.problem = "the file was not found";
        return list;
    }
    const std::optional<std::string> bytes = ReadFileBytes(*path);
    if (!bytes) {
        list.problem = "the file could not be opened";
        return list;
    }
    list.lines = SplitLines(*bytes);
    return list;
}

std::vector<std::string> ReadSchoolSurtaxList(std::string_view dataPath) {
    // The problem text is dropped here; a caller that needs it uses LoadSchoolSurtaxList.
    return LoadSchoolSurtaxList(dataPath).lines.value_or(std::vector<std::string>{});
}

double SchoolSurtaxRate(std::string_view district) {
    if (district.empty() || district.back() != '%') return 0.0;
    // The two characters before the final "%": a blank and a digit, or two digits.
    const std::size_t percentSign = district.size() - 1;
    // For "Ames 10%" the "%" is at byte 7 and two characters back is byte 5, so "10" gives 0.10.
    // The two characters are not checked here.
    const std::size_t start = CharactersBack(district, percentSign, 2);
    return LeadingNumber(district.substr(start, percentSign - start)) / 100.0;
}

std::optional<SchoolDistrictLineFault> CheckSchoolDistrictLine(std::string_view line) {
    if (line.find_first_not_of(" \t") == std::string_view::npos) {
        // Column 0 marks the whole line.
        return SchoolDistrictLineFault{0, "the line is empty; the lists would offer a blank district"};
    }
    const std::size_t lastPercent = line.rfind('%');
    if (lastPercent == std::string_view::npos) return std::nullopt;  // a district without surtax
    if (lastPercent != line.size() - 1) {
        return SchoolDistrictLineFault{CharacterNumber(line, lastPercent),
                                       "the \"%\" is not the last character, so the line carries no surtax"};
    }
    const std::size_t start = CharactersBack(line, lastPercent, 2);
    const std::string_view rate = line.substr(start, lastPercent - start);
    // The size is counted in bytes, so an accented character just before the "%" makes rate longer
    // than 2 and the line faults.
    const bool wellFormed = rate.size() == 2 && (rate[0] == ' ' || IsDigit(rate[0])) && IsDigit(rate[1]);
    if (wellFormed) return std::nullopt;
    return SchoolDistrictLineFault{CharacterNumber(line, start),
                                   "the rate before the final \"%\" reads \"" + std::string(rate) +
                                       "\", not a blank and a digit or two digits"};
}

}  // namespace qm
