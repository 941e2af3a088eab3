#include "text/typed_text.h"

namespace qm {

std::string OneLineText(std::string_view utf8) {
    std::string out(utf8);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = ' ';
    }
    return out;
}

}  // namespace qm
