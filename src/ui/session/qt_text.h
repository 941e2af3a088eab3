// The core's UTF-8 text as Qt text.
#pragma once

#include <QString>

#include <string_view>

namespace qm::ui {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace qm::ui
