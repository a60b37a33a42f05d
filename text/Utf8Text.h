#pragma once

#include <QString>

#include <string_view>

// The core's texts (catalogue entries, names, save names) are UTF-8.
inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
