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

}  // namespace

std::vector<std::string> ReadSchoolSurtaxList(std::string_view dataPath) {
    const std::optional<std::string> path = FindDataFile(dataPath, kSchoolSurtaxListFile);
    if (!path) return {};
    const std::optional<std::string> bytes = ReadFileBytes(*path);
    if (!bytes) return {};
    return SplitLines(*bytes);
}

double SchoolSurtaxRate(std::string_view district) {
    if (district.empty() || district.back() != '%') return 0.0;
    // The two characters before the final "%": a blank and a digit, or two digits.
    const std::size_t percentSign = district.size() - 1;
    const std::size_t start = CharactersBack(district, percentSign, 2);
    return LeadingNumber(district.substr(start, percentSign - start)) / 100.0;
}

}  // namespace qm
